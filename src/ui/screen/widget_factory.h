#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "ui/screen/designer_popup_skin_catalog.h"
#include "ui/screen/hydration.h"
#include "ui/screen/palette.h"
#include "ui/screen/sprite_paths.h"
#include "ui/screen/widget_access.h"

namespace cindervale::ui {

class RuntimeTypography;

/// A box in reference pixels, measured from a corner of its parent.
struct Box {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
};

struct ButtonOptions {
  Color foreground = Cream;
  bool autoRepeat = false;
  bool createLabel = true;
};

/// Makes the widgets of the screen in code. Over an authored node that is being hydrated (see `Hydration`) it wires
/// events but writes no value. The placing functions hand their widget back, so they can wrap the call that makes it.
class WidgetFactory {
 public:
  using Picture = std::shared_ptr<Sprite>;
  using SkinSlot = Picture DesignerPopupSkinCatalog::*;

  /// `closePopup` is what close buttons do.
  WidgetFactory(const RuntimeTypography& typography, ClickAction closePopup);

  /// Where the designer skin is looked for.
  void SetCanvas(Node* canvas) { _canvas = canvas; }
  Hydration& GetHydration() { return _hydration; }
  bool ShouldPreserveAuthoredValue(NodeRef node) const { return _hydration.ShouldPreserveAuthoredValue(node); }
  /// Moves whenever a text is made or children are cleared.
  int HierarchyVersion() const { return _uiHierarchyVersion; }

  // Placement

  /// x to the right of, and y down from, the parent's top left corner.
  template <class T>
  T& PlaceFromTop(T& widget, const Box& box) const {
    return Place(widget, {0, 1}, {0, 1}, {box.x, -box.y}, {box.width, box.height});
  }
  /// From the bottom left corner, upward. It moves authored nodes too.
  template <class T>
  static T& PlaceFromBottom(T& widget, const Box& box) {
    NodeRef(widget).GetRect().Place({0, 0}, {0, 0}, {box.x, box.y}, {box.width, box.height});
    return widget;
  }
  template <class T>
  T& Place(T& widget, const Vec2& anchor, const Vec2& pivot, const Vec2& position, const Vec2& size) const {
    if (!ShouldPreserveAuthoredValue(widget)) NodeRef(widget).GetRect().Place(anchor, pivot, position, size);
    return widget;
  }
  /// These are offsets: an inset of 8 is (8, 8, -8, -8).
  template <class T>
  T& Stretch(T& widget, double left = 0, double bottom = 0, double right = 0, double top = 0) const {
    return Pin(widget, {0, 0}, {1, 1}, {left, bottom}, {right, top});
  }
  template <class T>
  T& Pin(T& widget, const Vec2& anchorMin, const Vec2& anchorMax, const Vec2& offsetMin = {0, 0},
         const Vec2& offsetMax = {0, 0}) const {
    if (!ShouldPreserveAuthoredValue(widget)) NodeRef(widget).GetRect().Pin(anchorMin, anchorMax, offsetMin, offsetMax);
    return widget;
  }
  /// Lets pointers through the graphic.
  template <class T>
  T& IgnoreHits(T& graphic) const {
    if (!ShouldPreserveAuthoredValue(graphic)) graphic.SetHitTarget(false);
    return graphic;
  }

  // Nodes and images

  CanvasRect& CreateRect(std::string_view name, NodeRef parent) { return _hydration.GetOrCreateRect(name, *parent); }
  Image& CreateImage(std::string_view name, NodeRef parent, Color color = Color::White);
  /// `skin` is a name under `SkinRoot`.
  Image& CreateSkinImage(std::string_view name, NodeRef parent, std::string_view skin,
                         ImageMode mode = ImageMode::Sliced);
  void SetInitialColor(const Handle<Graphic>& graphic, Color color) const;
  void SetInitialSprite(const Handle<Image>& image, const Picture& sprite) const;
  /// A picture that keeps its aspect and takes no hits. The first is named "Icon".
  Image& AddIcon(NodeRef parent, std::string_view resourcePath, const Vec2& anchorMin = {0, 0},
                 const Vec2& anchorMax = {1, 1});
  Image& AddIconNamed(std::string_view name, NodeRef parent, std::string_view resourcePath,
                      const Vec2& anchorMin = {0, 0}, const Vec2& anchorMax = {1, 1});
  Image& AddPanelPattern(NodeRef parent, Color color);
  /// A fill for `SetRoundedProgress`, inside bounds with these offsets.
  CanvasRect& CreateRoundedProgressFill(std::string_view name, NodeRef parent, Color color, double left, double bottom,
                                        double right, double top);
  /// The children are gone from `parent` at once, so their names are free again.
  void ClearChildren(NodeRef parent);

  // Texts and effects

  /// Translated by a `UiLan`, and outlined in ink if the colour is light. Of the alignments only `TopLeft`, `Left`,
  /// `Right` and `BottomRight` are kept; all others centre.
  TextLabel& CreateText(std::string_view name, NodeRef parent, std::string_view value, double fontSize, Color color,
                        TextAlign anchor = TextAlign::Center);
  /// One line, shrunk as far as `minimumFontSize` where it would not fit, and cut with an ellipsis only below that.
  void ConstrainSingleLine(const Handle<TextLabel>& text, double minimumFontSize) const;
  /// Keeps whatever the text shows inside its box from now on, shrinking it where a language or a value makes it
  /// longer (`TextFit`). Every button's label, card title and toast is fitted so.
  void FitToBox(const Handle<TextLabel>& text, double minimumFontSize = 0) const;
  /// `size` runs from 1 (fine) to 5 (heavy).
  void AddTextOutline(const Handle<TextLabel>& text, Color color, double size) const;
  void AddTextLikeOutline(Graphic& graphic, Color color, double size) const;
  /// Texts get none.
  void AddShadow(Graphic& graphic, Color color, double size) const;
  static void SetReferenceTextWeight(const Handle<TextLabel>& text, double dilation);

  // Buttons. Each plays the click sound before its action, which may be empty; close buttons play none.

  Button& CreateSkinButton(std::string_view name, NodeRef parent, std::string_view label, double fontSize,
                           std::string_view skin, ClickAction action, const ButtonOptions& options = {});
  /// `iconName` is a name under `IconRoot`.
  Button& CreateIconButton(std::string_view name, NodeRef parent, std::string_view iconName, ClickAction action);
  Button& CreateCloseButton(NodeRef parent, const Vec2& anchor = {0, 0}, const Vec2& position = {0, 0});
  /// Makes any image a button. Without `tints` it keeps the ones it has.
  Button& MakeButton(Image& image, ClickAction action, const ControlTints* tints = nullptr, bool autoRepeat = false);

  static const ControlTints SkinButtonTints;
  static const ControlTints DesignerButtonTints;

  // Composites

  /// Three labelled pills in a row; answers their value texts.
  std::array<Handle<TextLabel>, 3> BuildReferenceStats(NodeRef parent, const std::array<std::string, 3>& labels,
                                                       const std::array<std::string, 3>& iconPaths);
  Node& AddProceduralCheckMark(NodeRef parent);
  void AddCheckStroke(NodeRef parent, std::string_view name, const Vec2& position, const Vec2& size, double degrees,
                      Color color);

  // Designer widgets: drawn with the canvas's designer skin, or in the plain skin when that is missing or not ready

  /// Null without one.
  const DesignerPopupSkinCatalog* DesignerPopupSkin() const;
  bool HasDesignerPopupSkin() const;
  /// One of the skin's pictures, such as `&DesignerPopupSkinCatalog::ButtonGo`; else the one at `fallbackPath`, or
  /// null.
  Picture DesignerSprite(SkinSlot slot, std::string_view fallbackPath = {}) const;

  Image& CreateDesignerPanel(std::string_view name, NodeRef parent, double pixelsPerUnitMultiplier);
  Image& CreateDesignerBanner(std::string_view name, NodeRef parent, bool blue);
  /// Disabled when the sprite is null.
  Image& CreateDesignerIcon(std::string_view name, NodeRef parent, const Picture& sprite, bool preserveAspect = true);
  TextLabel& CreateDesignerText(std::string_view name, NodeRef parent, std::string_view value, double fontSize,
                                Color color, TextAlign anchor = TextAlign::Center);
  Image& CreateDesignerDivider(std::string_view name, NodeRef parent);
  Button& CreateDesignerCloseButton(NodeRef parent);
  Button& CreateDesignerButton(std::string_view name, NodeRef parent, std::string_view label, double fontSize,
                               const Picture& sprite, ClickAction action, std::string_view fallbackSkin,
                               const ButtonOptions& options = {});

 private:
  Button& MakeCloseButton(Image& image);
  /// Unless preserved.
  Image& Dress(Image& image, const Picture& sprite, ImageMode mode, bool keepAspect = false) const;

  const RuntimeTypography& _typography;
  ClickAction _closePopup;
  Hydration _hydration;
  Handle<Node> _canvas;
  int _uiHierarchyVersion = 0;
};

}  // namespace cindervale::ui
