#pragma once

#include <string_view>

#include "ui/popups/panel_builder.h"
#include "ui/screen/popup.h"

namespace cindervale::ui {

/// What the pet, exploration, hunting and boss popups share: a frame under a hero's badge, and a status card.
class FeaturePopup : public Popup {
 protected:
  using Popup::Popup;

  struct Heading {
    std::string_view title;
    std::string_view subtitle;
    std::string_view heroIconPath;
  };

  /// Answers a builder for the inside of the frame.
  PanelBuilder BuildFeatureShell(Image& content, const Heading& heading, double top, double height) const;
  /// Answers the status text.
  TextLabel& BuildFeatureStatusCard(const PanelBuilder& frame, std::string_view iconPath) const;
  static void SetActionState(const Handle<Button>& button, std::string_view label, bool interactable);

  static constexpr Color StatusCardColor = Color::Hex(0xFFF8E8);
  static constexpr Color IconBedColor = Color::Hex(0xD8F2F4);
  static constexpr Anchors IconBedSpot{{0.035, 0.13}, {0.29, 0.9}};
};

}  // namespace cindervale::ui
