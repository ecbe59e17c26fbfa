/*
 * Checks where layout puts boxes, for nodes built from data or in code. The fixture's screen is
 * 540 by 960 pixels at a canvas scale of 0.5, so 100 units in the data become 50 pixels. Tests
 * change a rect, the screen or the tree, step where layout has to catch up, then compare boxes and
 * positions.
 */
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvases.h"
#include "engine/canvas/fade_group.h"
#include "engine/canvas/layout_rules.h"
#include "engine/canvas/text_label.h"
#include "engine/core/application.h"
#include "support/canvas_fixture.h"

namespace cindervale::engine {
namespace {

using CanvasLayoutTest = test::CanvasTest;

MATCHER_P4(IsBox, left, bottom, right, top, "") {
  *result_listener << "(" << arg.min.x << ", " << arg.min.y << ", " << arg.max.x << ", " << arg.max.y << ")";
  return Length(arg.min - Vec2(left, bottom)) + Length(arg.max - Vec2(right, top)) < 1e-6;
}

TEST_F(CanvasLayoutTest, EveryDataFormGivesItsBoxAtOnceEvenWhileInactive) {
  // At scale 0.5, top [100, 200, 300, 400] is left, distance from the top, width and height: x
  // runs from 50 to 200, and y from 960 - 100 - 200 = 660 to 860. Stretch and inset list left,
  // bottom, right, top.
  const std::pair<std::string, Rect> cases[] = {
      {R"({})", {{245, 455}, {295, 505}}},
      {R"({"top": [100, 200, 300, 400]})", {{50, 660}, {200, 860}}},
      {R"({"top": [100, 200, 300, 400], "pivot": [1, 0]})", {{50, 660}, {200, 860}}},
      {R"({"bottom": [100, 200, 300, 400]})", {{50, 100}, {200, 300}}},
      {R"({"stretch": [2, 4, 6, 8]})", {{1, 2}, {537, 956}}},
      {R"({"pin": [0.5, 0, 1, 0.25], "inset": [10, 0, 20, 0]})", {{275, 0}, {530, 240}}},
      {R"({"anchor": [1, 1], "pivot": [1, 1], "position": [-20, -40], "size": [200, 100]})", {{430, 890}, {530, 940}}},
  };
  for (const auto& [form, box] : cases) {
    const Node& node = Build(R"({"active": false, "components": {"Rect": )" + form + "}}");
    EXPECT_THAT(node.Get<CanvasRect>()->ScreenRect(), IsBox(box.min.x, box.min.y, box.max.x, box.max.y)) << form;
  }
}

TEST_F(CanvasLayoutTest, FollowsItsParentTheScreenAndItsNode) {
  CanvasRect& panel = CanvasRect::Create("Panel", canvas);
  CanvasRect& corner = CanvasRect::Create("Corner", panel.GetNode());
  corner.Place({1, 1}, {1, 1}, {0, 0}, {40, 40});
  int resizes = 0;
  panel.Resized.Subscribe([&] { ++resizes; });

  panel.Stretch();
  EXPECT_EQ(corner.GetNode().Position(), Vec3(540, 960, 0));
  Screen::Current().height = 1200;
  Step();
  Step();
  EXPECT_EQ(corner.GetNode().Position(), Vec3(540, 1200, 0));
  // Stretch gives one resize and the taller screen another; the second Step must add none.
  EXPECT_EQ(resizes, 2);

  corner.GetNode().SetPosition({500, 1100, 0});
  // Offsets from the anchor are in canvas units: (500 - 540) / 0.5 = -80 and (1100 - 1200) / 0.5 =
  // -200.
  EXPECT_EQ(corner.AnchoredPosition(), Vec2(-80, -200));
  EXPECT_THAT(corner.GetNode().Clone(&panel.GetNode()).Get<CanvasRect>()->ScreenRect(), IsBox(480, 1080, 500, 1100));

  corner.GetNode().SetParent(&CanvasRect::Create("Small", canvas).GetNode());
  Step();
  // The offset survives the move: the new parent's corner is 50 units from its middle, so 50 - 80
  // = -30 and 50 - 200 = -150.
  EXPECT_EQ(corner.GetNode().LocalPosition(), Vec3(-30, -150, 0));
}

TEST_F(CanvasLayoutTest, ScalerBlendsWidthAndHeightGeometrically) {
  // The ratios are 0.5 and 2, whose geometric mean is 1; an arithmetic mean would give 1.25.
  EXPECT_NEAR(ScreenScaler({1080, 1920}, 0.5).ScaleFor({540, 3840}), 1, 1e-12);
}

TEST_F(CanvasLayoutTest, GridAndFittersFollowTheActiveChildren) {
  Build(R"({"name": "Grid", "components": {
      "Rect": {"pin": [0, 1, 1, 1], "pivot": [0.5, 1]}, "SizeFitter": {},
      "GridLayout": {"cell": [200, 100], "spacing": [20, 10], "columns": 2, "padding": [40, 6, 0, 20]}},
    "children": [{"name": "Cell${n}", "repeat": {"count": 3, "n": [0, 1]}, "components": {"Rect": {}},
                  "children": [{"name": "Art${n}", "components": {"AspectFitter": {}}}]}]})");
  Step();
  // Two rows need 20 + 100 + 10 + 100 + 6 = 236 units, top padding first.
  EXPECT_EQ(The<CanvasRect>("Grid").Size(), Vec2(1080, 236));
  EXPECT_THAT(ScreenRectOf("Cell1"), IsBox(130, 900, 230, 950));
  EXPECT_THAT(ScreenRectOf("Cell2"), IsBox(20, 845, 120, 895));
  EXPECT_THAT(ScreenRectOf("Art2"), IsBox(20, 820, 120, 920));

  Named("Cell0").SetActive(false);
  Step();
  // The hidden cell gives up its place, so one row is left and Cell2 moves to the second column.
  EXPECT_EQ(The<CanvasRect>("Grid").Size().y, 126);
  EXPECT_THAT(ScreenRectOf("Cell2"), IsBox(130, 900, 230, 950));

  const auto settled = canvas.SubtreeStamp();
  RunFor(0.1);
  EXPECT_EQ(canvas.SubtreeStamp(), settled);
}

TEST_F(CanvasLayoutTest, KnowsWhatCanBeSeen) {
  Build(R"({"name": "Window", "components": {"Rect": {}, "ClipRect": {}, "FadeGroup": {}},
            "children": [{"name": "Label", "components": {"Rect": {}, "Text": {"text": "Hi"}}}]})");
  TextLabel& label = The<TextLabel>("Label");
  EXPECT_TRUE(Canvases::IsVisible(label));
  // At offset 101 the label's lower edge is at 51, just above the window's top at 50.
  label.GetRect().SetAnchoredPosition({0, 101});
  EXPECT_FALSE(Canvases::IsVisible(label));
  // Its own sorting frees the label from the window's clip, but not from the group's alpha.
  Named("Label").Add<Canvas>().SetOverrideSorting(true);
  EXPECT_TRUE(Canvases::IsVisible(label));
  The<FadeGroup>("Window").SetAlpha(0);
  EXPECT_FALSE(Canvases::IsVisible(label));
}

}  // namespace
}  // namespace cindervale::engine
