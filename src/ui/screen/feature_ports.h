#pragma once

#include "ports/local_product.h"
#include "ui/screen/authored_binder.h"

// What the shell needs of the popups' side, and the popups that sell something of the offers. The popup list
// (`MakePopupFeatures`) hands each to whoever uses it.
namespace cindervale::ui {

/// The buttons that sell a product, and their price labels.
class IPurchaseOffers {
 public:
  /// After the authored popups were bound.
  virtual void BindAuthoredPurchaseBanners(const AuthoredBinder& canvas) = 0;
  virtual void RegisterLocalPurchaseOffer(LocalProductId productId, Button* button,
                                          TextLabel* explicitPriceText = nullptr, Node* bannerRoot = nullptr,
                                          bool hideAfterPurchase = false) = 0;
  /// The shell calls it after every refresh of the open popup by a state change, and four times a second.
  virtual void RefreshLocalPurchaseOffers() = 0;
  virtual void RequestLocalPurchase(LocalProductId productId) = 0;

 protected:
  ~IPurchaseOffers() = default;
};

/// What the tutorial's hands point at in the weapons popup. Null stands for a widget that is not there now.
class IWeaponTutorialTargets {
 public:
  virtual Button* WeaponDrawButton() const = 0;
  virtual CanvasRect* FindTutorialEquipSlot(int slot) const = 0;
  /// The authored slot of that bag cell, or else the built card of that weapon.
  virtual CanvasRect* FindTutorialBagCard(int cell, int instanceId) const = 0;
  /// Both mean active in the hierarchy. Call `RefreshEarlyTutorialGuides` when either changes.
  virtual bool IsWeaponDetailsOpen() const = 0;
  virtual bool IsWeaponCatalogOpen() const = 0;

 protected:
  ~IWeaponTutorialTargets() = default;
};

/// The frame-rate pill that opens the cheats. The first three are called only while cheats are on.
class IDeveloperHud {
 public:
  virtual void BindAuthoredDeveloperHud(const AuthoredBinder& hud) = 0;
  virtual void BuildDeveloperCheatHud(CanvasRect& hud) = 0;
  /// Every frame.
  virtual void UpdateDeveloperCheats() = 0;
  /// The developer nodes were hidden and their popups dropped, because cheats are off.
  virtual void OnDeveloperUiSuppressed() = 0;

 protected:
  ~IDeveloperHud() = default;
};

}  // namespace cindervale::ui
