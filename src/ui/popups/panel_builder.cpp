#include "ui/popups/panel_builder.h"

#include <utility>

namespace cindervale::ui {

Image& PanelBuilder::Panel(std::string_view name, std::string_view skin, const Spot& spot, Color color) const {
  Image& panel = Put(_widgets.CreateSkinImage(name, _parent, skin), spot);
  _widgets.SetInitialColor(panel, color);
  return panel;
}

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

Button& PanelBuilder::SkinButton(std::string_view name, std::string_view skin, const Spot& spot, std::string_view label,
                                 const TextLook& look, ClickAction action, Color tint) const {
  Button& button =
      _widgets.CreateSkinButton(name, _parent, label, look.size, skin, std::move(action), {.foreground = look.color});
  _widgets.SetInitialColor(button.TargetGraphic(), tint);
  Outline(FindLabel(button), look);
  return Put(button, spot);
}

Image& PanelBuilder::DesignerIcon(std::string_view name, WidgetFactory::SkinSlot slot, std::string_view fallbackPath,
                                  const Spot& spot) const {
  return Put(_widgets.CreateDesignerIcon(name, _parent, _widgets.DesignerSprite(slot, fallbackPath)), spot);
}

TextLabel& PanelBuilder::DesignerText(std::string_view name, std::string_view value, const Spot& spot,
                                      const TextLook& look) const {
  return Put(_widgets.CreateDesignerText(name, _parent, value, look.size, look.color, look.align), spot);
}

void PanelBuilder::Outline(TextLabel* text, const TextLook& look) const {
  if (look.outline > 0) _widgets.AddTextOutline(text, look.outlineColor, look.outline);
}

}  // namespace cindervale::ui
