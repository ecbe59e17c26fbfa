#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "engine/core/format.h"
#include "engine/scene/scene.h"
#include "support/screen_fixture.h"

namespace cindervale::test {

enum class ScreenForm { Authored, Built };
inline void PrintTo(ScreenForm form, std::ostream* out) { PrintEnumerator("ScreenForm", form, out); }

/// The whole game, once with the shipped canvas and once with the screen built in code. Write `TEST_P`s, and end the
/// file with `IN_BOTH_FORMS(Suite)`.
class BothFormsTest : public ScreenTest, public ::testing::WithParamInterface<ScreenForm> {
 protected:
  BothFormsTest() { options.launch.switches.builtUi = !IsAuthored(); }

  static bool IsAuthored() { return GetParam() == ScreenForm::Authored; }

  /// Has the game go on from a changed record, past the tutorial unless the change says otherwise. Starts the game
  /// first if need be.
  void Arrange(const Change& change);
  /// Taps, and waits for whatever opens to come to rest.
  void Tap(std::string_view path);

  /// Active or not: names joined by '/', each a descendant of the one before. Throws without one.
  static engine::Node& NodeAt(std::string_view path);
  /// What the first text on or beneath that node reads.
  static std::string TextAt(std::string_view path);
  static bool IsPressable(std::string_view path);
  /// Fails for a visible text that is a raw key, is cut short, or is Korean in an English game.
  static void ExpectReadable(std::string_view belowPath);
};

#define IN_BOTH_FORMS(Suite)                                                                    \
  INSTANTIATE_TEST_SUITE_P(, Suite, ::testing::Values(ScreenForm::Authored, ScreenForm::Built), \
                           [](const auto& form) { return form.param == ScreenForm::Authored ? "Authored" : "Built"; })

}  // namespace cindervale::test
