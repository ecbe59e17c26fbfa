#pragma once

#include "ui/screen/feature_ports.h"
#include "ui/screen/screen_feature.h"
#include "ui/shell/tutorial/runtime_tutorial_hand_guide.h"

namespace cindervale::ui {

/// The four hands that lead a new player: to the first upgrade and, after the first challenge, to the weapons, the draw
/// button and the second hand's slot. The session marks the steps as done; this only decides which hand shows.
class EarlyTutorialGuides final : public ScreenFeature {
 public:
  using ScreenFeature::ScreenFeature;

  /// Any of them may be null.
  void EnsureEarlyTutorialGuides(Button* attackCard, CanvasRect* weaponsButton, const IWeaponTutorialTargets* weapons);
  void RefreshEarlyTutorialGuides() const;

 private:
  using Hand = Handle<RuntimeTutorialHandGuide>;

  bool WantsFirstAttackUpgrade() const;
  void RefreshWeaponHands(bool inWeapons) const;
  CanvasRect* FindTutorialWeaponSource(int instanceId) const;

  const IWeaponTutorialTargets* _weapons = nullptr;
  Handle<Button> _attackCard;
  Hand _firstAttackUpgradeTutorialHand;
  Hand _weaponsLobbyTutorialHand;
  Hand _weaponDrawTutorialHand;
  Hand _weaponEquipTutorialHand;
};

}  // namespace cindervale::ui
