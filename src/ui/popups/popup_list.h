#pragma once

#include <memory>
#include <vector>

#include "ui/screen/feature_ports.h"
#include "ui/screen/popup.h"

namespace cindervale::ui {

/// One of every popup, and of the features that serve them, with what the shell uses of them.
struct PopupFeatures {
  /// In the order in which they subscribe to the session.
  std::vector<std::unique_ptr<ScreenFeature>> features;
  /// The popups among them, in the same order.
  std::vector<Popup*> popups;
  IPurchaseOffers* offers = nullptr;
  const IWeaponTutorialTargets* weaponTargets = nullptr;
  IDeveloperHud* developerHud = nullptr;
};

PopupFeatures MakePopupFeatures(IScreen& ui);

/// Names the popups' own components for data files.
void RegisterPopupComponents();

}  // namespace cindervale::ui
