/*
 * Checks layout arithmetic through static calculations that need no scene, and the safe area
 * through a built node tree. The expected sizes come from a design of 1080 by 1920.
 */
#include "engine/core/application.h"
#include "widgets/runtime_hud_edge_layout.h"
#include "widgets/runtime_responsive_lobby_layout.h"
#include "widgets_fixture.h"

namespace cindervale::test {
namespace {

using namespace ui;

using LayoutComponentsTest = ComponentsTest;

TEST_F(LayoutComponentsTest, TheDesignShrinksToFitButNeverGrows) {
  // The scale is the smallest of 1, width / 1080 and height / 1920. When filling, the size is the
  // viewport divided by that scale: 1080 by 960 gives 0.5, hence 2160 by 1920. An empty viewport
  // falls back to the unscaled design instead of dividing by zero.
  const struct {
    Vec2 viewport;
    bool fill;
    double scale;
    Vec2 size;
  } cases[] = {
      {{1080, 2400}, true, 1, {1080, 2400}},
      {{1080, 2400}, false, 1, {1080, 1920}},
      {{900, 1600}, true, 5.0 / 6, {1080, 1920}},
      {{1080, 960}, true, 0.5, {2160, 1920}},
      {{0, 0}, true, 1, {1080, 1920}},
  };
  for (const auto& c : cases) {
    const auto layout = RuntimeResponsiveLobbyLayout::CalculateLayout(c.viewport, c.fill);
    EXPECT_NEAR(layout.scale, c.scale, 1e-9);
    EXPECT_LT(Length(layout.size - c.size), 1e-6);
  }
}

TEST_F(LayoutComponentsTest, TheHudFollowsTheSafeArea) {
  Build(R"({"components": {"Rect": {}, "RuntimeSafeArea": {}},
      "children": [{"name": "Hud", "components": {"Rect": {}, "RuntimeResponsiveLobbyLayout": {}}}]})");
  // Changed after the nodes exist, so the layout must pick it up on the next Step. The full width
  // stays, with a strip cut off at the top and bottom.
  Screen::Current().safeFraction = {{0, 0.05}, {1, 0.9}};
  Step();

  const Rect safe = Screen::Current().SafeArea();
  EXPECT_LT(Length(ScreenRectOf("Hud").min - safe.min), 1e-6);
  EXPECT_LT(Length(ScreenRectOf("Hud").max - safe.max), 1e-6);
}

TEST_F(LayoutComponentsTest, EdgeButtonsRiseOnAShortScreen) {
  const auto tops = [](double height) {
    const auto at = RuntimeHudEdgeLayout::CalculateTopPositions(height);
    return std::array{at.attackBuff, at.incomeBuff, at.autoGem, at.autoUpgrade};
  };
  // Losing 480 of height moves the buff pair up by 262 and the auto pair by 303, while the gaps
  // inside the pairs stay 74 and 82.
  EXPECT_THAT(tops(2400), ::testing::ElementsAre(1100, 1174, 990, 1072));
  EXPECT_THAT(tops(1920), ::testing::ElementsAre(838, 912, 687, 769));
}

}  // namespace
}  // namespace cindervale::test
