/*
 * Helpers that reach from a popup to the screen and to the backdrop above its content.
 */
#include "ui/screen/popup.h"

#include "ui/screen/screen.h"
#include "ui/screen/widget_factory.h"

namespace cindervale::ui {
namespace {

constexpr Color DesignerBackdropColor{0.035f, 0.025f, 0.055f, 0.84f};

}  // namespace

bool Popup::IsOpen() const { return Ui().ActivePopup() == _id; }

ClickAction Popup::CloseAction() const {
  // Holds the screen, not the popup, so the screen must outlive the button.
  return [&ui = Ui()] { ui.ClosePopup(); };
}

void Popup::SetPopupBackdropColor(Image& content, Color color) const {
  // Two levels up from the content.
  Widgets().SetInitialColor(FindAuthoredPath<Image>(content, "../.."), color);
}

void Popup::ApplyDesignerPopupBackdrop(Image& content) const { SetPopupBackdropColor(content, DesignerBackdropColor); }

}  // namespace cindervale::ui
