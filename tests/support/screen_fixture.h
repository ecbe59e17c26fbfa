#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "content/shared/player_progress.h"
#include "engine/canvas/text_label.h"
#include "session/cindervale_game.h"
#include "support/enum_printers.h"
#include "support/playtest_fixture.h"
#include "ui/screen/popup_id.h"
#include "ui/shell/document_fidelity_ui.h"

namespace cindervale::test {

/// The whole game, with a way to its screen and its record.
class ScreenTest : public PlaytestTest {
 protected:
  using Change = std::function<void(content::PlayerProgress&)>;

  /// Starts the game with this change made to a new player's record.
  void StartWith(const Change& change);
  /// As `StartWith`, for a player who is past the tutorial and has today's attendance.
  void StartAsRegular(const Change& change = {});
  /// Runs until the condition holds. Throws if it does not within that time, naming the caller's line. The line is
  /// a builtin rather than a source location because the static checker's compiler lacks the latter.
  void RunUntil(const std::function<bool()>& condition, double mostSeconds = 90, int callerLine = __builtin_LINE());
  /// Whether the screen that `options` starts has this popup, by the form of its row.
  bool HasPopup(ui::PopupId id) const;

  static ui::DocumentFidelityUI& Ui();
  static session::CindervaleGame& Game();
  static content::PlayerProgress& Progress() { return Game().Progress(); }

  /// The first node of that name on the canvas, active or not. Throws if there is none.
  engine::Node& Named(std::string_view name) const;
  template <class T>
  T& The(std::string_view name) const {
    return *engine::Handle<T>(Named(name).Get<T>());
  }
  bool IsShown(std::string_view name) const { return Named(name).IsActiveInHierarchy(); }
  const std::string& TextOf(std::string_view name) const { return The<engine::TextLabel>(name).Text(); }
};

}  // namespace cindervale::test
