/*
 * Makes popup widgets in the designer's look and falls back to the ordinary kit skin, or to a
 * plain colour, when the canvas has no ready DesignerPopupSkinCatalog. Methods that take a sprite
 * or material from the catalog test HasDesignerPopupSkin first, so the pointer from
 * DesignerPopupSkin is known to be non-null where it is dereferenced. The direct setters here are
 * guarded by ShouldPreserveAuthoredValue, so that values authored on a canvas are not overwritten.
 */
#include <utility>

#include "ui/screen/runtime_typography.h"
#include "ui/screen/widget_factory.h"

namespace cindervale::ui {
namespace {

constexpr Color PlainDividerColor = Color::Hex(0x5A4121);
constexpr double DividerMultiplier = 1.0 / 3.0;

}  // namespace

const DesignerPopupSkinCatalog* WidgetFactory::DesignerPopupSkin() const {
  return _canvas ? _canvas->Get<DesignerPopupSkinCatalog>() : nullptr;
}

bool WidgetFactory::HasDesignerPopupSkin() const {
  const DesignerPopupSkinCatalog* skin = DesignerPopupSkin();
  return skin && skin->IsReady();
}

// Looks at the one slot and does not ask IsReady, so a catalog that is only partly filled still
// supplies the sprites it has. The result is null when the slot is empty and no fallback path is
// given; BuildHudBuffBadge relies on that to leave its padlock alone.
WidgetFactory::Picture WidgetFactory::DesignerSprite(SkinSlot slot, std::string_view fallbackPath) const {
  const DesignerPopupSkinCatalog* skin = DesignerPopupSkin();
  if (skin && skin->*slot) return skin->*slot;
  return fallbackPath.empty() ? nullptr : LoadSprite(fallbackPath);
}

Image& WidgetFactory::CreateDesignerPanel(std::string_view name, NodeRef parent, double pixelsPerUnitMultiplier) {
  if (!HasDesignerPopupSkin()) return CreateSkinImage(name, parent, "CardPurple");

  Image& panel = CreateImage(name, parent, DesignerPanelTint);
  if (!ShouldPreserveAuthoredValue(panel)) panel.SetPixelsPerUnitMultiplier(pixelsPerUnitMultiplier);
  return Dress(panel, DesignerPopupSkin()->PopupBackground, ImageMode::Sliced);
}

Image& WidgetFactory::CreateDesignerBanner(std::string_view name, NodeRef parent, bool blue) {
  if (!HasDesignerPopupSkin()) return CreateSkinImage(name, parent, blue ? "CardCyan" : "CardPink");

  const DesignerPopupSkinCatalog& skin = *DesignerPopupSkin();
  return IgnoreHits(Dress(CreateImage(name, parent), blue ? skin.BannerBlue : skin.BannerRed, ImageMode::Simple));
}

Image& WidgetFactory::CreateDesignerIcon(std::string_view name, NodeRef parent, const Picture& sprite,
                                         bool preserveAspect) {
  Image& icon = IgnoreHits(Dress(CreateImage(name, parent), sprite, ImageMode::Simple, preserveAspect));
  // A null sprite still yields an image, merely disabled, so callers can pin or wrap the result
  // without a test.
  if (!ShouldPreserveAuthoredValue(icon)) icon.SetEnabled(sprite != nullptr);
  return icon;
}

TextLabel& WidgetFactory::CreateDesignerText(std::string_view name, NodeRef parent, std::string_view value,
                                             double fontSize, Color color, TextAlign anchor) {
  TextLabel& text = CreateText(name, parent, value, fontSize, color, anchor);
  if (HasDesignerPopupSkin() && !ShouldPreserveAuthoredValue(text)) {
    text.SetSharedMaterial(_typography.GetOrCreateSafeTextMaterial(DesignerPopupSkin()->PopupTextMaterial));
  }
  return text;
}

Image& WidgetFactory::CreateDesignerDivider(std::string_view name, NodeRef parent) {
  if (!HasDesignerPopupSkin()) return CreateImage(name, parent, PlainDividerColor);

  Image& divider = IgnoreHits(Dress(CreateImage(name, parent), DesignerPopupSkin()->Divider, ImageMode::Sliced));
  if (!ShouldPreserveAuthoredValue(divider)) divider.SetPixelsPerUnitMultiplier(DividerMultiplier);
  return divider;
}

Button& WidgetFactory::CreateDesignerCloseButton(NodeRef parent) {
  if (!HasDesignerPopupSkin()) return CreateCloseButton(parent);
  return MakeCloseButton(CreateDesignerIcon("Close", parent, DesignerPopupSkin()->Exit));
}

Button& WidgetFactory::CreateDesignerButton(std::string_view name, NodeRef parent, std::string_view label,
                                            double fontSize, const Picture& sprite, ClickAction action,
                                            std::string_view fallbackSkin, const ButtonOptions& options) {
  // The skin may be ready while this sprite is missing, so both are tested. The action is moved on
  // either path, but this one returns, so it is not used again after the move.
  if (!HasDesignerPopupSkin() || !sprite) {
    return CreateSkinButton(name, parent, label, fontSize, fallbackSkin, std::move(action), options);
  }

  Image& face = Dress(CreateImage(name, parent), sprite, ImageMode::Simple);
  Button& button = MakeButton(face, std::move(action), &DesignerButtonTints, options.autoRepeat);
  if (options.createLabel) {
    // The label keeps 12 clear at the left and right and 7 above and below: on a face of 200 by 80
    // it gets 176 by 66.
    FitToBox(Stretch(CreateDesignerText("Label", button, label, fontSize, options.foreground), 12, 7, -12, -7));
  }
  return button;
}

}  // namespace cindervale::ui
