/*
 * Checks that the widget factory outlines light text, takes over nodes laid out in data, and picks
 * sprites from a skin. The tests build node trees from JSON, so the fixture registers the screen
 * components first. Nodes are claimed while a Hydration::Scope is alive, so the braces in the
 * tests decide what each call may reuse.
 */
#include "ui/shell/widget_factory.h"

#include "content/content_statics.h"
#include "support/canvas_test.h"
#include "ui/components/ui_lan.h"
#include "ui/shell/runtime_typography.h"
#include "ui/shell/shell_components.h"

namespace cindervale::test {
namespace {

using namespace ui;

class WidgetFactoryTest : public CanvasTest {
 protected:
  WidgetFactoryTest() {
    ResetContentStatics();
    RegisterScreenComponents();
    typography.Prepare();
  }

  // Must stay declared before widgets, which receives it during construction; Prepare() runs
  // later, in the constructor body.
  RuntimeTypography typography;
  int closes = 0;
  WidgetFactory widgets{typography, [this] { ++closes; }};
};

TEST_F(WidgetFactoryTest, OnlyLightTextIsOutlined) {
  // A high average is not enough: {0.81, 1, 1} averages about 0.94 and gets no outline, while an
  // even 0.82 does.
  const std::pair<Color, double> cases[] = {{Cream, 0.18}, {Ink, 0}, {{0.82f, 0.82f, 0.82f}, 0.18}, {{0.81f, 1, 1}, 0}};
  for (const auto& [color, width] : cases) {
    EXPECT_NEAR(widgets.CreateText("Text", canvas, "a", 20, color).Look().outlineWidth, width, 1e-9);
  }
}

TEST_F(WidgetFactoryTest, HydrationClaimsEachAuthoredNodeOnceAndKeepsItsValues) {
  Node& card = Build(R"({"components": {"Rect": {}}, "children": [{"name": "Label", "repeat": {"count": 2},
      "components": {"Rect": {"size": [70, 30]}, "Text": {"text": "authored", "size": 11}}}]})");
  const auto make = [&]() -> TextLabel& {
    return widgets.PlaceFromTop(widgets.CreateText("Label", card, "built", 40, Cream), {0, 0, 200, 50});
  };
  {
    const Hydration::Scope hydrating(widgets.GetHydration());
    const TextLabel& first = make();
    EXPECT_EQ(first.Text(), "authored");
    EXPECT_EQ(first.GetRect().Size(), Vec2(70, 30));
    EXPECT_NE(first.GetNode().Get<UiLan>(), nullptr);

    // From here a claimed node takes its text from code but keeps its authored font size, 11
    // rather than 40.
    const Hydration::RuntimeOwnedScope owned(widgets.GetHydration());
    const TextLabel& second = make();
    EXPECT_EQ(&second.GetNode(), &card.Child(1));
    EXPECT_EQ(second.Text(), "built");
    EXPECT_EQ(second.FontSize(), 11);

    // Both authored labels are claimed by now, so this call and the next build new nodes: 2 + 2 =
    // 4.
    EXPECT_EQ(make().GetRect().Size(), Vec2(200, 50));
    make();
    EXPECT_EQ(card.ChildCount(), 4);
  }
  make();
  EXPECT_EQ(card.ChildCount(), 5);
}

TEST_F(WidgetFactoryTest, AHydratedButtonLosesItsOldListeners) {
  Build(R"({"name": "Close", "components": {"Rect": {}, "Image": {}, "Button": {}}})");
  The<Button>("Close").Clicked.Subscribe([] { ADD_FAILURE(); });

  const Hydration::Scope hydrating(widgets.GetHydration());
  widgets.CreateCloseButton(canvas);
  Tap(CenterOf("Close"));
  EXPECT_EQ(closes, 1);
}

TEST_F(WidgetFactoryTest, DesignerWidgetsUseTheSkinOnlyWhileItIsReady) {
  Node& skinned = Build(R"({"template": "UI/DesignerSkin"})");
  widgets.SetCanvas(&skinned);
  const auto face = [&] {
    const auto go = widgets.DesignerSprite(&DesignerPopupSkinCatalog::ButtonGo);
    return widgets.CreateDesignerButton("Go", canvas, "", 20, go, {}, "ButtonGreen")
        .GetNode()
        .Get<Image>()
        ->GetSprite();
  };
  EXPECT_EQ(face()->Name(), "ButtonGo");

  // The button does not use this sprite, yet losing it makes the whole skin unready and brings the
  // fallback.
  skinned.Get<DesignerPopupSkinCatalog>()->Divider.reset();
  EXPECT_EQ(face()->Name(), "UI4_ButtonGreen");
}

}  // namespace
}  // namespace cindervale::test
