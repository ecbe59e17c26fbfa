#pragma once

#include <string_view>
#include <variant>

#include "engine/canvas/scroll_view.h"
#include "ui/screen/widget_factory.h"

namespace cindervale::ui {

/// Two corners as fractions of the parent, from its bottom left.
struct Anchors {
  Vec2 min;
  Vec2 max;
};

struct TextLook {
  double size;
  Color color;
  /// As for `AddTextOutline`; 0 leaves the factory's own choice.
  double outline = 0;
  TextAlign align = TextAlign::Center;
  Color outlineColor = Ink;
};

/// A designer button's picture, and the plain skin that stands in for it.
struct DesignerFace {
  WidgetFactory::SkinSlot picture;
  std::string_view plainSkin;
};

inline constexpr DesignerFace YesFace{&DesignerPopupSkinCatalog::ButtonYes, "ButtonCyan"};
inline constexpr DesignerFace GoFace{&DesignerPopupSkinCatalog::ButtonGo, "ButtonGreen"};
inline constexpr DesignerFace NoFace{&DesignerPopupSkinCatalog::ButtonNo, "ButtonCoral"};

/// Makes, dresses and places the children of one node, a widget to a call.
class PanelBuilder {
 public:
  /// A `Box` is measured from the parent's top left corner.
  using Spot = std::variant<Box, Anchors>;

  PanelBuilder(WidgetFactory& widgets, NodeRef parent) : _widgets(widgets), _parent(*parent) {}
  PanelBuilder Inside(NodeRef parent) const { return {_widgets, parent}; }

  /// It takes hits, so a tap on it does not reach the backdrop.
  Image& Panel(std::string_view name, std::string_view skin, const Spot& spot, Color color = Color::White) const;
  /// A panel that lets hits through.
  Image& Backing(std::string_view name, std::string_view skin, const Spot& spot, Color color) const;
  Image& Plain(std::string_view name, const Spot& spot, Color color) const;
  Image& Icon(std::string_view name, std::string_view path, const Spot& spot) const;
  TextLabel& Text(std::string_view name, std::string_view value, const Spot& spot, const TextLook& look) const;
  /// A text on one line, which shrinks as far as `minimumSize` to fit.
  TextLabel& Line(std::string_view name, std::string_view value, const Spot& spot, const TextLook& look,
                  double minimumSize) const;
  /// A clear window that clips. Its content is still to be set.
  ScrollView& Scroller(std::string_view name, const Spot& spot, ScrollAxis axis) const;
  Button& SkinButton(std::string_view name, std::string_view skin, const Spot& spot, std::string_view label,
                     const TextLook& look, ClickAction action, Color tint = Color::White) const;
  Button& CloseButton(const Spot& spot) const { return Put(_widgets.CreateCloseButton(_parent), spot); }
  /// Covers the parent and takes its hits. The dimming reaches the edges of a screen of any shape.
  Image& Overlay(std::string_view name, Color dimming) const;
  /// A pool of warm light, without which a picture's dark outline melts into a dark panel.
  Image& Glow(const Spot& spot) const;

  Image& DesignerPanel(std::string_view name, const Spot& spot, double pixelsPerUnitMultiplier) const;
  Image& DesignerBanner(std::string_view name, const Spot& spot, bool blue) const;
  Image& DesignerDivider(std::string_view name, const Spot& spot) const;
  Button& DesignerButton(std::string_view name, const DesignerFace& face, const Spot& spot, std::string_view label,
                         double fontSize, ClickAction action, const ButtonOptions& options = {}) const;
  Button& DesignerCloseButton(const Spot& spot) const { return Put(_widgets.CreateDesignerCloseButton(_parent), spot); }
  /// It plays no click: closing an overlay has a sound of its own.
  Button& OverlayCloseButton(std::string_view name, const Spot& spot, ClickAction close) const;
  /// A dark plate with an icon. Answers the text for the balance.
  TextLabel& CurrencyPill(std::string_view name, const WidgetFactory::Picture& icon, const Spot& spot,
                          std::string_view valueName, double fontSize) const;
  Image& DesignerIcon(std::string_view name, const WidgetFactory::Picture& picture, const Spot& spot,
                      bool keepAspect = true) const;
  Image& DesignerIcon(std::string_view name, WidgetFactory::SkinSlot slot, std::string_view fallbackPath,
                      const Spot& spot) const;
  TextLabel& DesignerText(std::string_view name, std::string_view value, const Spot& spot, const TextLook& look) const;

  template <class T>
  T& Put(T& widget, const Spot& spot) const {
    if (const Box* box = std::get_if<Box>(&spot)) return _widgets.PlaceFromTop(widget, *box);
    return _widgets.Pin(widget, std::get<Anchors>(spot).min, std::get<Anchors>(spot).max);
  }

 private:
  void Outline(TextLabel* text, const TextLook& look) const;

  WidgetFactory& _widgets;
  Node& _parent;
};

inline constexpr Anchors WholeParent{{0, 0}, {1, 1}};

}  // namespace cindervale::ui
