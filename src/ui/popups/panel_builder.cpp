/*
 * Turns short calls into finished widgets: the factory creates one under the builder's parent, Put
 * places it, and the caller gets a reference to keep or adjust. Put chooses by the kind of Spot,
 * so a Box means a position from the top left and Anchors mean fractions of the parent. The
 * builder holds nothing but references to the factory and the parent node, so it is cheap to copy,
 * and both must outlive it. Inside starts a builder one level deeper, which is how nested widgets
 * are made.
 */
#include "ui/popups/panel_builder.h"

#include <utility>

#include "engine/canvas/clip_rect.h"

namespace cindervale::ui {

Image& PanelBuilder::Panel(std::string_view name, std::string_view skin, const Spot& spot, Color color) const {
  Image& panel = Put(_widgets.CreateSkinImage(name, _parent, skin), spot);
  _widgets.SetInitialColor(panel, color);
  return panel;
}

// A Panel in all but hits: a tap goes on to whatever lies beneath, which suits shadows, plaques
// and other decoration.
Image& PanelBuilder::Backing(std::string_view name, std::string_view skin, const Spot& spot, Color color) const {
  return _widgets.IgnoreHits(Panel(name, skin, spot, color));
}

Image& PanelBuilder::Plain(std::string_view name, const Spot& spot, Color color) const {
  return Put(_widgets.CreateImage(name, _parent, color), spot);
}

Image& PanelBuilder::Icon(std::string_view name, std::string_view path, const Spot& spot) const {
  return Put(_widgets.AddIconNamed(name, _parent, path), spot);
}

TextLabel& PanelBuilder::Text(std::string_view name, std::string_view value, const Spot& spot,
                              const TextLook& look) const {
  TextLabel& text = Put(_widgets.CreateText(name, _parent, value, look.size, look.color, look.align), spot);
  Outline(&text, look);
  return text;
}

TextLabel& PanelBuilder::Line(std::string_view name, std::string_view value, const Spot& spot, const TextLook& look,
                              double minimumSize) const {
  // The size in the look is the upper bound: with size 34 and a minimum of 20, a long text shrinks
  // from 34 down to 20.
  TextLabel& text = Text(name, value, spot, look);
  _widgets.ConstrainSingleLine(text, minimumSize);
  return text;
}

ScrollView& PanelBuilder::Scroller(std::string_view name, const Spot& spot, ScrollAxis axis) const {
  // The image, the clip and the scroll view share one node, so the spot given for the window is
  // also the clipped area.
  Node& window = Plain(name, spot, Color::Clear).GetNode();
  window.GetOrAdd<ClipRect>();
  ScrollView& scroll = window.GetOrAdd<ScrollView>();
  scroll.Configure({.axis = axis});
  return scroll;
}

Button& PanelBuilder::SkinButton(std::string_view name, std::string_view skin, const Spot& spot, std::string_view label,
                                 const TextLook& look, ClickAction action, Color tint) const {
  // The look supplies size, colour and outline; its alignment plays no part for a button.
  Button& button =
      _widgets.CreateSkinButton(name, _parent, label, look.size, skin, std::move(action), {.foreground = look.color});
  // The tint goes to the button's target graphic, so the label keeps the colour of its look.
  _widgets.SetInitialColor(button.TargetGraphic(), tint);
  Outline(FindLabel(button), look);
  return Put(button, spot);
}

Image& PanelBuilder::Overlay(std::string_view name, Color dimming) const {
  Image& overlay = Plain(name, WholeParent, Color::Clear);
  // The anchors run from -1 to 2, three times the parent in both directions: for a parent 1080
  // wide, from -1080 to 2160. The dimming ignores hits, so it is the clear overlay that catches
  // them, and only within the parent's own area.
  _widgets.IgnoreHits(Inside(overlay).Plain("Dimming", Anchors{{-1, -1}, {2, 2}}, dimming));
  return overlay;
}

Image& PanelBuilder::Glow(const Spot& spot) const {
  // Aspect is not kept, so the light stretches to fill a spot of any shape.
  Image& glow = DesignerIcon("Glow", LoadSprite("Sprites/UI/Kit/Glow"), spot, false);
  _widgets.SetInitialColor(glow, Color::Hex(0xFFE3A8, 0.85f));
  return glow;
}

Image& PanelBuilder::DesignerPanel(std::string_view name, const Spot& spot, double pixelsPerUnitMultiplier) const {
  return Put(_widgets.CreateDesignerPanel(name, _parent, pixelsPerUnitMultiplier), spot);
}

Image& PanelBuilder::DesignerBanner(std::string_view name, const Spot& spot, bool blue) const {
  return Put(_widgets.CreateDesignerBanner(name, _parent, blue), spot);
}

Image& PanelBuilder::DesignerDivider(std::string_view name, const Spot& spot) const {
  return Put(_widgets.CreateDesignerDivider(name, _parent), spot);
}

Button& PanelBuilder::DesignerButton(std::string_view name, const DesignerFace& face, const Spot& spot,
                                     std::string_view label, double fontSize, ClickAction action,
                                     const ButtonOptions& options) const {
  return Put(_widgets.CreateDesignerButton(name, _parent, label, fontSize, _widgets.DesignerSprite(face.picture),
                                           std::move(action), face.plainSkin, options),
             spot);
}

Button& PanelBuilder::OverlayCloseButton(std::string_view name, const Spot& spot, ClickAction close) const {
  Image& icon = DesignerIcon(name, &DesignerPopupSkinCatalog::Exit, SkinPath("CloseCircle"), spot);
  Button& button = _widgets.MakeButton(icon, {});
  // The action is subscribed to Clicked directly and MakeButton gets an empty one, which keeps
  // this button apart from the usual click handling.
  button.Clicked.Subscribe(std::move(close));
  return button;
}

TextLabel& PanelBuilder::CurrencyPill(std::string_view name, const WidgetFactory::Picture& icon, const Spot& spot,
                                      std::string_view valueName, double fontSize) const {
  const PanelBuilder plate =
      Inside(DesignerIcon(name, _widgets.DesignerSprite(&DesignerPopupSkinCatalog::CurrencyBackplate), spot, false));
  plate.DesignerIcon("Icon", icon, Anchors{{0, -0.02}, {0.33, 1.02}});
  // Shows 0 until the caller writes a balance into the label answered below.
  TextLabel& balance = plate.DesignerText(valueName, "0", WholeParent, {fontSize, Cream, 0, TextAlign::Right});
  _widgets.ConstrainSingleLine(balance, 18);
  // The left inset of 60 keeps the figures off the icon and the right one of 12 keeps them off the
  // plate's edge; a longer balance shrinks to 18 at the least.
  return _widgets.Stretch(balance, 60, 0, -12, 0);
}

Image& PanelBuilder::DesignerIcon(std::string_view name, const WidgetFactory::Picture& picture, const Spot& spot,
                                  bool keepAspect) const {
  return Put(_widgets.CreateDesignerIcon(name, _parent, picture, keepAspect), spot);
}

Image& PanelBuilder::DesignerIcon(std::string_view name, WidgetFactory::SkinSlot slot, std::string_view fallbackPath,
                                  const Spot& spot) const {
  return DesignerIcon(name, _widgets.DesignerSprite(slot, fallbackPath), spot);
}

// Uses size, colour and alignment from the look; unlike Text, it applies no outline.
TextLabel& PanelBuilder::DesignerText(std::string_view name, std::string_view value, const Spot& spot,
                                      const TextLook& look) const {
  return Put(_widgets.CreateDesignerText(name, _parent, value, look.size, look.color, look.align), spot);
}

void PanelBuilder::Outline(TextLabel* text, const TextLook& look) const {
  // A look such as {30, Cream, 5} gets an outline of 5 in Ink, the default outline colour.
  if (look.outline > 0) _widgets.AddTextOutline(text, look.outlineColor, look.outline);
}

}  // namespace cindervale::ui
