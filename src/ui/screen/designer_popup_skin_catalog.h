#pragma once

#include <array>
#include <memory>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/text/font.h"
#include "ui/screen/layer.h"

namespace cindervale::ui {

/// The pictures that the factory's designer widgets are drawn with. It sits on a canvas's own node; any may be null.
struct DesignerPopupSkinCatalog final : Component {
  using Picture = std::shared_ptr<Sprite>;

  static constexpr int CurrentLayoutVersion = 2;

  int LayoutVersion = 0;
  Picture PopupBackground, BannerBlue, BannerRed, ButtonGo, ButtonNo, ButtonYes, Divider, Exit;
  Picture MenuWeapon, MenuRebirth, MenuShop, BuffAttack, BuffIncome;
  Picture CurrencyDiamond, CurrencyGold, CurrencyBackplate, CurrencyLock;
  Picture UpgradePanelEnabled, UpgradePanelSelected, UpgradePanelDisabled, UpgradeLevelHeader;
  Picture UpgradeAttack, UpgradeAttackSpeed, UpgradeGoldGain;
  Picture TimerBackground, TimerFill, TimerDecoration;
  /// By `WeaponGrade`.
  std::array<Picture, 5> WeaponSlotBackgrounds, WeaponGradeBadges;
  std::shared_ptr<Font> PopupFont;
  std::shared_ptr<TextMaterial> PopupTextMaterial;

  /// Whether it has all that a popup's frame, buttons and texts need.
  bool IsReady() const;

  void Describe(Fields& fields) override;
};

}  // namespace cindervale::ui
