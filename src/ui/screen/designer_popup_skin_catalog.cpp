/*
 * Tells whether a canvas's skin can dress a popup, and lists the skin's members by name for
 * `Fields`.
 */
#include "ui/screen/designer_popup_skin_catalog.h"

#include "engine/scene/fields.h"

namespace cindervale::ui {

// Covers only the frame, buttons and text. The menu, buff, currency, upgrade, timer and weapon
// pictures may still be null when this is true, so whoever draws with those must check each one.
// `LayoutVersion` is not looked at either.
bool DesignerPopupSkinCatalog::IsReady() const {
  return PopupBackground && BannerBlue && BannerRed && ButtonGo && ButtonNo && ButtonYes && Divider && Exit &&
         PopupFont && PopupTextMaterial;
}

// Each member goes in under its own name, and the two weapon arrays as one field apiece, five
// grades together.
void DesignerPopupSkinCatalog::Describe(Fields& fields) {
  fields("LayoutVersion", LayoutVersion)("PopupBackground", PopupBackground);
  fields("BannerBlue", BannerBlue)("BannerRed", BannerRed)("Divider", Divider)("Exit", Exit);
  fields("ButtonGo", ButtonGo)("ButtonNo", ButtonNo)("ButtonYes", ButtonYes);
  fields("MenuWeapon", MenuWeapon)("MenuRebirth", MenuRebirth)("MenuShop", MenuShop);
  fields("BuffAttack", BuffAttack)("BuffIncome", BuffIncome);
  fields("CurrencyDiamond", CurrencyDiamond)("CurrencyGold", CurrencyGold);
  fields("CurrencyBackplate", CurrencyBackplate)("CurrencyLock", CurrencyLock);
  fields("UpgradePanelEnabled", UpgradePanelEnabled)("UpgradePanelSelected", UpgradePanelSelected);
  fields("UpgradePanelDisabled", UpgradePanelDisabled)("UpgradeLevelHeader", UpgradeLevelHeader);
  fields("UpgradeAttack", UpgradeAttack)("UpgradeAttackSpeed", UpgradeAttackSpeed)("UpgradeGoldGain", UpgradeGoldGain);
  fields("TimerBackground", TimerBackground)("TimerFill", TimerFill)("TimerDecoration", TimerDecoration);
  fields("WeaponSlotBackgrounds", WeaponSlotBackgrounds)("WeaponGradeBadges", WeaponGradeBadges);
  fields("PopupFont", PopupFont)("PopupTextMaterial", PopupTextMaterial);
}

}  // namespace cindervale::ui
