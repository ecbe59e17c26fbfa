#pragma once

#include "content/shared/definitions.h"
#include "session/layer.h"

namespace cindervale::session {

class WeaponLoadout;
struct Combat;
struct SessionState;

/// Where weapons come from and how they get better.
class WeaponShop {
 public:
  WeaponShop(SessionState& state, Combat& combat, WeaponLoadout& loadout)
      : _state(state), _combat(combat), _loadout(loadout) {}

  bool DrawWeapon();
  void EnsureEarlyTutorialWeaponDrawFunds();
  /// Two weapons of one grade become one of the next, in the target's place.
  bool MergeWeapons(int sourceId, int targetId);

  bool BuyWeapon(int definitionId);
  bool UpgradeWeapon(int instanceId);
  /// 0 for a weapon that the player does not own.
  int GetWeaponUpgradeCost(int instanceId) const;

 private:
  /// Tells the player when they cannot.
  bool CheckCanAfford(WeaponCurrency currency, int amount) const;
  void AnnounceNewWeapon(const WeaponDefinition& weapon, int instanceId) const;

  SessionState& _state;
  Combat& _combat;
  WeaponLoadout& _loadout;
};

}  // namespace cindervale::session
