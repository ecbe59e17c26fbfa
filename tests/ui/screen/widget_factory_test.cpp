/*
 * Checks how widgets are made in code, how they take over nodes that a canvas already holds, and
 * which font their texts end up with. The fixture gives one typography to the factory and counts
 * calls to the close handler. Tests build small node trees from JSON, run the factory or the font
 * rebinding over them and read the components back. Authored nodes are claimed while a hydration
 * scope is alive, so the lifetime of the scopes decides what a call does.
 */
#include "ui/screen/widget_factory.h"

#include "content/content_statics.h"
#include "engine/canvas/mesh_effects.h"
#include "support/canvas_fixture.h"
#include "ui/screen/runtime_typography.h"
#include "ui/shell/shell_components.h"
#include "widgets/ui_lan.h"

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

  RuntimeTypography typography;
  int closes = 0;
  // Declared last because members are built in declaration order and the initialiser uses
  // typography. The callback writes to closes.
  WidgetFactory widgets{typography, [this] { ++closes; }};
};

TEST_F(WidgetFactoryTest, OnlyLightTextIsOutlined) {
  // The last two colours lie on either side of the limit. Grey at 0.82 is outlined, while 0.81, 1,
  // 1 is not although it is brighter on average, so one channel below the limit is enough to lose
  // the outline.
  const std::pair<Color, double> cases[] = {{Cream, 0.18}, {Ink, 0}, {{0.82f, 0.82f, 0.82f}, 0.18}, {{0.81f, 1, 1}, 0}};
  for (const auto& [color, width] : cases) {
    EXPECT_NEAR(widgets.CreateText("Text", canvas, "a", 20, color).Look().outlineWidth, width, 1e-9);
  }
}

TEST_F(WidgetFactoryTest, OnlyAPictureTakesAShadow) {
  const Color shade{0.1f, 0.2f, 0.3f, 0.6f};
  Image& picture = widgets.CreateImage("Picture", canvas);
  widgets.AddShadow(picture, shade, 4);
  ASSERT_NE(picture.GetNode().Get<ShadowEffect>(), nullptr);
  EXPECT_EQ(picture.GetNode().Get<ShadowEffect>()->GetColor(), shade);
  EXPECT_EQ(picture.GetNode().Get<OutlineEffect>(), nullptr);

  TextLabel& text = widgets.CreateText("Text", canvas, "a", 20, Ink);
  widgets.AddShadow(text, shade, 4);
  EXPECT_EQ(text.GetNode().Get<ShadowEffect>(), nullptr);
}

TEST_F(WidgetFactoryTest, HydrationClaimsEachAuthoredNodeOnceAndKeepsItsValues) {
  Node& card = Build(R"({"components": {"Rect": {}}, "children": [{"name": "Label", "repeat": {"count": 2},
      "components": {"Rect": {"size": [70, 30]}, "Text": {"text": "authored", "size": 11}}}]})");
  const auto make = [&]() -> TextLabel& {
    return widgets.PlaceFromTop(widgets.CreateText("Label", card, "built", 40, Cream), {0, 0, 200, 50});
  };
  {
    // The first call claims child 0. Its text and its 70 by 30 size outlast both CreateText and
    // PlaceFromTop, while the UiLan that the JSON lacks is added.
    const Hydration::Scope hydrating(widgets.GetHydration());
    const TextLabel& first = make();
    EXPECT_EQ(first.Text(), "authored");
    EXPECT_EQ(first.GetRect().Size(), Vec2(70, 30));
    EXPECT_NE(first.GetNode().Get<UiLan>(), nullptr);

    // Under this scope the claimed node takes its text from the code, yet keeps its authored font
    // size of 11 instead of 40. The scope lasts to the end of the block, so the two later calls
    // run under it too.
    const Hydration::RuntimeOwnedScope owned(widgets.GetHydration());
    const TextLabel& second = make();
    EXPECT_EQ(&second.GetNode(), &card.Child(1));
    EXPECT_EQ(second.Text(), "built");
    EXPECT_EQ(second.FontSize(), 11);

    // Both authored labels are taken by now, so this makes a new node, which does get the 200 by
    // 50 placement. With the next call, 2 authored and 2 new nodes give 4 children.
    EXPECT_EQ(make().GetRect().Size(), Vec2(200, 50));
    make();
    EXPECT_EQ(card.ChildCount(), 4);
  }
  make();
  EXPECT_EQ(card.ChildCount(), 5);
}

TEST_F(WidgetFactoryTest, AHydratedButtonLosesItsOldListeners) {
  Build(R"({"name": "Close", "components": {"Rect": {}, "Image": {}, "Button": {}}})");
  // The listener fails the test if it survives the claim, so one tap must reach the factory's
  // close handler and nothing else.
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

  // ButtonGo is still in the catalog, yet the button falls back to the sprite named in the call.
  // One missing sprite makes the whole skin count as not ready.
  skinned.Get<DesignerPopupSkinCatalog>()->Divider.reset();
  EXPECT_EQ(face()->Name(), "UI4_ButtonGreen");
}

TEST_F(WidgetFactoryTest, TheBuiltCanvasMovesTextsInTheDefaultOrSkinLookToTheScreensFont) {
  EXPECT_EQ(RuntimeTypography::CloneRuntimeUiFont(nullptr), nullptr);
  const std::shared_ptr<Font>& ours = typography.GetFont();
  ASSERT_NE(ours, Font::Default());
  EXPECT_EQ(ours->Name(), Font::Default()->Name() + " (Runtime)");

  Node& root = Build(R"({"template": "UI/DesignerSkin", "children": [
      {"name": "Plain", "components": {"Rect": {}, "Text": {}}},
      {"name": "Hidden", "active": false, "components": {"Rect": {}, "Text": {}}},
      {"name": "Skinned", "components": {"Rect": {}, "Text": {}}},
      {"name": "Borrowed", "components": {"Rect": {}, "Text": {}}},
      {"name": "Foreign", "components": {"Rect": {}, "Text": {}}},
      {"name": "Ours", "components": {"Rect": {}, "Text": {}}}]})");
  const auto text = [&](std::string_view name) -> TextLabel& { return *root.Find(name)->Get<TextLabel>(); };
  const std::shared_ptr<Font> other = Font::Default()->Clone("Other");
  const std::shared_ptr<TextMaterial> skinMaterial = root.Get<DesignerPopupSkinCatalog>()->PopupTextMaterial;
  const auto own = std::make_shared<TextMaterial>();
  // These three share a foreign font and differ only in material. The skin's material or the
  // default font's material marks a text for rebinding, while a material of its own keeps Foreign
  // as it is.
  for (const char* name : {"Skinned", "Borrowed", "Foreign"}) text(name).SetFont(other);
  text("Skinned").SetSharedMaterial(skinMaterial);
  text("Borrowed").SetSharedMaterial(Font::Default()->Material());
  text("Foreign").SetSharedMaterial(own);
  text("Ours").SetFont(ours);
  text("Ours").SetSharedMaterial(own);

  typography.RebindAuthoredTypographyToSafeFont(root);
  for (const char* name : {"Plain", "Hidden", "Skinned", "Borrowed", "Ours"})
    EXPECT_EQ(text(name).GetFont()->Name(), ours->Name()) << name;
  EXPECT_EQ(text("Foreign").GetFont()->Name(), "Other");
  // Rebinding changes the font but must not lose the skin's material, nor the private material of
  // a text that already had the screen's font.
  EXPECT_EQ(text("Skinned").SharedMaterial(), skinMaterial);
  EXPECT_EQ(text("Ours").SharedMaterial(), own);
}

}  // namespace
}  // namespace cindervale::test
