/*
 * Creates widgets in steps: `CreateRect` finds or makes the node, `CreateImage` or `CreateText`
 * puts the component on it, and `Dress` and the placing helpers then write its look unless
 * `Hydration` preserves the authored one. Buttons go through `MakeButton`, which wires the click
 * on authored and new nodes alike. Since nodes and components are reused where present, the same
 * building code runs over an authored canvas or an empty one.
 */
#include "ui/screen/widget_factory.h"

#include <algorithm>
#include <utility>

#include "engine/canvas/mesh_effects.h"
#include "ui/screen/runtime_typography.h"
#include "widgets/runtime_auto_repeat_button.h"
#include "widgets/ui_lan.h"

namespace cindervale::ui {
namespace {

constexpr float LightChannel = 0.82f;
constexpr double PatternInset = 18;
constexpr Vec2 CloseButtonSize{92, 92};

// The weakest channel decides, so {1, 1, 0.5} is not light although two channels are full.
// `CreateText` uses this to choose which texts get an outline.
bool IsLight(Color color) { return std::min({color.r, color.g, color.b}) >= LightChannel; }

TextAlign ConvertAlignment(TextAlign anchor) {
  const bool kept = anchor == TextAlign::TopLeft || anchor == TextAlign::Left || anchor == TextAlign::Right ||
                    anchor == TextAlign::BottomRight;
  return kept ? anchor : TextAlign::Center;
}

}  // namespace

const ControlTints WidgetFactory::SkinButtonTints{.highlighted = {1.06f, 1.06f, 1.06f, 1},
                                                  .pressed = {0.84f, 0.78f, 0.68f, 1},
                                                  .disabled = {0.84f, 0.8f, 0.76f, 0.88f}};
const ControlTints WidgetFactory::DesignerButtonTints{.highlighted = {1.08f, 1.08f, 1.08f, 1},
                                                      .pressed = {0.78f, 0.78f, 0.82f, 1},
                                                      .disabled = {0.42f, 0.4f, 0.46f, 0.88f}};

WidgetFactory::WidgetFactory(const RuntimeTypography& typography, ClickAction closePopup)
    : _typography(typography), _closePopup(std::move(closePopup)) {}

Image& WidgetFactory::CreateImage(std::string_view name, NodeRef parent, Color color) {
  // `GetOrAdd` keeps the image that an authored node already has, with its settings; a second one
  // is never added.
  Image& image = CreateRect(name, parent).GetNode().GetOrAdd<Image>();
  SetInitialColor(image, color);
  return image;
}

Image& WidgetFactory::CreateSkinImage(std::string_view name, NodeRef parent, std::string_view skin, ImageMode mode) {
  return Dress(CreateImage(name, parent), LoadSprite(SkinPath(skin)), mode);
}

void WidgetFactory::SetInitialColor(const Handle<Graphic>& graphic, Color color) const {
  if (!ShouldPreserveAuthoredValue(graphic)) SetColor(graphic, color);
}

void WidgetFactory::SetInitialSprite(const Handle<Image>& image, const Picture& sprite) const {
  if (!ShouldPreserveAuthoredValue(image)) SetSprite(image, sprite);
}

Image& WidgetFactory::AddIcon(NodeRef parent, std::string_view resourcePath, const Vec2& anchorMin,
                              const Vec2& anchorMax) {
  return AddIconNamed("Icon", parent, resourcePath, anchorMin, anchorMax);
}

Image& WidgetFactory::AddIconNamed(std::string_view name, NodeRef parent, std::string_view resourcePath,
                                   const Vec2& anchorMin, const Vec2& anchorMax) {
  Image& icon = Dress(CreateImage(name, parent), LoadSprite(resourcePath), ImageMode::Simple, true);
  return Pin(IgnoreHits(icon), anchorMin, anchorMax);
}

Image& WidgetFactory::AddPanelPattern(NodeRef parent, Color color) {
  Image& pattern = Dress(CreateImage("PawPattern", parent, color), LoadSprite(PawPatternPath), ImageMode::Tiled);
  // The right and top offsets are negative because they are measured from the parent's far edges:
  // a parent of 200 by 100 leaves a pattern of 164 by 64.
  return Stretch(IgnoreHits(pattern), PatternInset, PatternInset, -PatternInset, -PatternInset);
}

CanvasRect& WidgetFactory::CreateRoundedProgressFill(std::string_view name, NodeRef parent, Color color, double left,
                                                     double bottom, double right, double top) {
  // Two nodes share the work: the outer one holds the offsets, and the fill inside it starts with
  // none. Progress can then move the fill's right anchor between 0 and 1 and stay within the
  // bounds. For the name "Xp" the nodes are "XpBounds" and, beneath it, "Xp".
  CanvasRect& bounds = Stretch(CreateRect(std::string(name) + "Bounds", parent), left, bottom, right, top);
  Image& fill = Stretch(IgnoreHits(CreateSkinImage(name, bounds, "PillFlat")));
  SetInitialColor(fill, color);
  return fill.GetRect();
}

void WidgetFactory::ClearChildren(NodeRef parent) {
  if (!parent) return;
  while (parent->ChildCount() > 0) {
    Node& child = *parent->Children().back();
    child.SetActive(false);
    // Detaching takes the child out of the list that the loop condition counts, and frees its name
    // before the node is destroyed.
    child.SetParent(nullptr);
    child.Destroy();
  }
  // Moves even if there was no child to remove; only a missing parent leaves it alone.
  ++_uiHierarchyVersion;
}

TextLabel& WidgetFactory::CreateText(std::string_view name, NodeRef parent, std::string_view value, double fontSize,
                                     Color color, TextAlign anchor) {
  Node& node = CreateRect(name, parent).GetNode();
  TextLabel& text = node.GetOrAdd<TextLabel>();
  // Decides the two blocks below. A new text gets both style and value; a preserved one keeps its
  // style, and gets the value only if the hydration may change the authored hierarchy.
  const bool preserved = ShouldPreserveAuthoredValue(node);
  if (!preserved) {
    text.SetFont(_typography.GetFont());
    text.SetStyle({.size = fontSize, .align = ConvertAlignment(anchor), .overflow = TextOverflow::Ellipsis});
    text.SetColor(color);
    text.SetHitTarget(false);
    if (IsLight(color)) AddTextOutline(text, Ink, 2);
  }
  if (!preserved || _hydration.CanMutateAuthoredHierarchy()) {
    // The font is given the characters before the label is given the text that needs them.
    _typography.AddRuntimeFontCharacters(value);
    text.SetText(value);
  }
  // Added to preserved texts as well, since `SetText`, `SetTextKey` and `FitToBox` look for it on
  // the node.
  node.GetOrAdd<UiLan>();
  ++_uiHierarchyVersion;
  return text;
}

void WidgetFactory::ConstrainSingleLine(const Handle<TextLabel>& text, double minimumFontSize) const {
  if (!text || ShouldPreserveAuthoredValue(text)) return;
  text->SetWrap(false);
  text->SetOverflow(TextOverflow::Ellipsis);
  // The minimum never exceeds the present size: a text of size 20 with a minimum of 24 is fitted
  // with 20.
  FitToBox(text, std::min(text->FontSize(), minimumFontSize));
}

void WidgetFactory::FitToBox(const Handle<TextLabel>& text, double minimumFontSize) const {
  if (!text || ShouldPreserveAuthoredValue(text)) return;
  // Without a `UiLan` on its node a text is not fitted, so this has to come after `CreateText` has
  // added one.
  if (UiLan* localized = text->GetNode().Get<UiLan>()) localized->FitToRect(minimumFontSize);
}

void WidgetFactory::AddTextOutline(const Handle<TextLabel>& text, Color color, double size) const {
  // Size 2 gives 0.18 and size 3 gives 0.24. The ends are clamped: size 1 would give 0.12 and
  // becomes 0.16, size 5 would give 0.36 and becomes 0.34.
  if (text && !ShouldPreserveAuthoredValue(text)) text->SetOutline(color, Clamp(0.06 + 0.06 * size, 0.16, 0.34));
}

void WidgetFactory::AddTextLikeOutline(Graphic& graphic, Color color, double size) const {
  if (auto* text = dynamic_cast<TextLabel*>(&graphic)) return AddTextOutline(text, color, size);
  if (ShouldPreserveAuthoredValue(graphic)) return;
  // A second call configures the same effect anew instead of stacking another.
  graphic.GetNode().GetOrAdd<OutlineEffect>().Configure(color, {size, -size});
}

void WidgetFactory::AddShadow(Graphic& graphic, Color color, double size) const {
  if (dynamic_cast<TextLabel*>(&graphic) || ShouldPreserveAuthoredValue(graphic)) return;
  graphic.GetNode().GetOrAdd<ShadowEffect>().Configure(color, {size, -size});
}

// Unlike the outline and fitting helpers, this one does not ask the hydration, so it changes
// authored texts too.
void WidgetFactory::SetReferenceTextWeight(const Handle<TextLabel>& text, double dilation) {
  if (text) text->SetDilation(dilation);
}

Button& WidgetFactory::CreateSkinButton(std::string_view name, NodeRef parent, std::string_view label, double fontSize,
                                        std::string_view skin, ClickAction action, const ButtonOptions& options) {
  Button& button =
      MakeButton(CreateSkinImage(name, parent, skin), std::move(action), &SkinButtonTints, options.autoRepeat);
  if (options.createLabel) {
    FitToBox(Stretch(CreateText("Label", button, label, fontSize, options.foreground), 8, 5, -8, -5));
  }
  return button;
}

Button& WidgetFactory::CreateIconButton(std::string_view name, NodeRef parent, std::string_view iconName,
                                        ClickAction action) {
  // The clear image is the button's target and takes the hits; the icon laid over it lets pointers
  // through.
  Button& button = MakeButton(CreateImage(name, parent, Color::Clear), std::move(action));
  AddIcon(button, IconPath(iconName));
  return button;
}

Button& WidgetFactory::CreateCloseButton(NodeRef parent, const Vec2& anchor, const Vec2& position) {
  Image& image = Dress(CreateImage("Close", parent), LoadSprite(SkinPath("CloseCircle")), ImageMode::Simple, true);
  // With the pivot in the middle, `position` is where the button's centre goes, relative to the
  // anchor.
  return MakeCloseButton(Place(image, anchor, {0.5, 0.5}, position, CloseButtonSize));
}

Button& WidgetFactory::MakeButton(Image& image, ClickAction action, const ControlTints* tints, bool autoRepeat) {
  Node& node = image.GetNode();
  Button* button = node.Get<Button>();
  // `autoRepeat` counts only when a button has to be added; one already on the node keeps its
  // type.
  if (!button) button = autoRepeat ? &node.Add<RuntimeAutoRepeatButton>() : &node.Add<Button>();
  button->SetTargetGraphic(&image);

  if (ShouldPreserveAuthoredValue(node)) {
    // Drops the listeners of an authored button, so that wiring it again does not run an action
    // twice. Its tints and hit target stay as authored.
    button->Clicked.Clear();
  } else {
    image.SetHitTarget(true);
    if (tints) button->SetTints(*tints);
  }
  AddClick(*button, std::move(action));
  return *button;
}

Button& WidgetFactory::MakeCloseButton(Image& image) {
  // The empty action makes `AddClick` add nothing, and subscribing `_closePopup` directly is what
  // leaves the click sound out.
  Button& button = MakeButton(image, {});
  button.Clicked.Subscribe(_closePopup);
  return button;
}

Image& WidgetFactory::Dress(Image& image, const Picture& sprite, ImageMode mode, bool keepAspect) const {
  // Sprite, mode and aspect are written together or not at all, so an authored image never ends up
  // with a mixture.
  if (ShouldPreserveAuthoredValue(image)) return image;
  image.SetSprite(sprite);
  image.SetMode(mode);
  image.SetKeepAspect(keepAspect);
  return image;
}

}  // namespace cindervale::ui
