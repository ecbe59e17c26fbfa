/*
 * Builds the designer-skinned buttons and the currency pill on top of the widget factory. Each
 * function makes its widget under the given parent and answers a reference, so that callers can
 * place it or fill it in afterwards.
 */
#include "ui/popups/designer_parts.h"

namespace cindervale::ui {

using Skin = DesignerPopupSkinCatalog;

Button& CreateYesButton(WidgetFactory& w, std::string_view name, NodeRef parent, std::string_view label,
                        double fontSize, ClickAction action, const ButtonOptions& options) {
  return w.CreateDesignerButton(name, parent, label, fontSize, w.DesignerSprite(&Skin::ButtonYes), std::move(action),
                                "ButtonCyan", options);
}

Button& CreateGoButton(WidgetFactory& w, std::string_view name, NodeRef parent, std::string_view label, double fontSize,
                       ClickAction action, const ButtonOptions& options) {
  return w.CreateDesignerButton(name, parent, label, fontSize, w.DesignerSprite(&Skin::ButtonGo), std::move(action),
                                "ButtonGreen", options);
}

Button& CreateOverlayCloseButton(WidgetFactory& w, std::string_view name, NodeRef parent, ClickAction close) {
  Image& icon = w.CreateDesignerIcon(name, parent, w.DesignerSprite(&Skin::Exit, SkinPath("CloseCircle")));
  // The icon itself serves as the button's surface, so it has to receive the pointer.
  icon.SetHitTarget(true);
  // The button is made with an empty action and the close handler subscribed directly, which keeps
  // closing apart from the usual click.
  Button& button = w.MakeButton(icon, {});
  button.Clicked.Subscribe(std::move(close));
  return button;
}

TextLabel& CreateCurrencyPill(WidgetFactory& w, NodeRef parent, const CurrencyPill& pill) {
  Image& plate = w.CreateDesignerIcon(pill.name, parent, w.DesignerSprite(&Skin::CurrencyBackplate), false);
  w.PlaceFromTop(plate, pill.box);
  // The icon stands out 2% above and below the plate and takes its left third.
  w.Pin(w.CreateDesignerIcon("Icon", plate, pill.icon), {0, -0.02}, {0.33, 1.02});
  TextLabel& balance = w.CreateDesignerText(pill.valueName, plate, "0", pill.fontSize, Cream, TextAlign::Right);
  w.ConstrainSingleLine(balance, 18);
  // The left inset of 60 keeps long balances off the icon: on a plate 180 wide the icon ends at
  // 59.4.
  return w.Stretch(balance, 60, 0, -12, 0);
}

}  // namespace cindervale::ui
