#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "content/shared/enums.h"
#include "engine/canvas/text_label.h"
#include "engine/core/event.h"
#include "widgets/text_fit.h"

namespace cindervale::ui {

/// Keeps the text on its node in the player's language. With a key it shows that key. Without one it translates
/// whatever is written into the label, before the frame is drawn; an empty label shows its node's name, if that is a
/// key.
class UiLan final : public Component {
 public:
  void SetKey(std::string_view key);
  /// Like writing to the label, but the label is not touched while it already shows this text's translation.
  void Write(std::string_view keyOrKorean);
  /// Costs next to nothing unless the text or the language has changed.
  void Refresh();
  /// From now on a translation that is too large for the box is shrunk onto one line. Not for auto-sized labels.
  void FitToAuthoredRect();
  /// From now on whatever this shows, and whatever is written into the label, is kept inside the box: a label that
  /// wraps shrinks only as far as its lines need, one that does not shrinks on its line, neither below
  /// `minimumFontSize`. It follows the box as that changes. Not for auto-sized labels; a second call replaces the
  /// first.
  void FitToRect(double minimumFontSize = 0);

  void Describe(Fields& fields) override;

 private:
  struct Rendered {
    std::string lookup;
    GameLanguage language;
    std::string text;
  };

  void OnWake() override { ResolveSource(); }
  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override { WatchForWrites(); }

  TextLabel* Label();
  void ResolveSource();
  bool WasOverwritten(const TextLabel& label) const;
  void WatchForWrites();
  void Render(TextLabel& label);
  void ApplyFit(TextLabel& label);

  std::string _key;
  std::string _source;
  std::optional<Rendered> _lastRendered;
  std::optional<TextFit> _fit;
  Handle<TextLabel> _label;
  ScopedSubscription _languageChanged;
  ScopedSubscription _beforeRender;
};

}  // namespace cindervale::ui
