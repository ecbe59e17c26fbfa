#include <algorithm>

#include "content/shared/player_progress.h"
#include "content/soft_launch_content.h"
#include "engine/core/saturate.h"

// The members of the record that read the balance tables.
namespace cindervale::content {

PlayerProgress::PlayerProgress() {
  const GameBalanceRules& rules = SoftLaunchContent::Rules();
  Coins = rules.StartingCoins;
  Gems = rules.StartingGems;
  Stage = MaxStage = rules.StartingStage;
  Round = MaxRound = rules.StartingRound;
  ChallengeLevel = rules.StartingChallengeLevel;
}

int PlayerProgress::AddWeapon(int definitionId) {
  const int cell = FirstFreeWeaponBagCell();
  if (cell < 0) return NoWeapon;

  const WeaponDefinition& definition = SoftLaunchContent::GetWeapon(definitionId);
  // A save may already hold the next id, up to the largest there is: the new weapon takes the first free one from it
  // upward, after the largest coming back to 1, as normalisation gives them. The counter itself stops at the largest,
  // as normalisation leaves it, so that normalising what this made changes nothing.
  int instanceId = std::max(NextWeaponInstanceId, 1);
  while (FindWeapon(instanceId)) instanceId = FollowingInstanceId(instanceId);
  NextWeaponInstanceId = std::max(NextWeaponInstanceId, SaturatingAdd(instanceId, 1));
  Weapons.push_back({instanceId, definition.Id, 0, definition.Kind, definition.Grade});
  WeaponSlots[cell] = instanceId;
  return instanceId;
}

int PlayerProgress::AddWeapon(WeaponKind kind, WeaponGrade grade) {
  return AddWeapon(SoftLaunchContent::ResolveLegacyWeaponId(kind, grade));
}

void PlayerProgress::SeedWeapons() {
  for (const StarterWeaponDefinition& starter : SoftLaunchContent::StarterWeapons()) {
    const int instanceId = AddWeapon(starter.WeaponId);
    if (instanceId < 0 || starter.EquipSlot < 0) continue;
    ClearWeaponBagCellOf(instanceId);
    EquippedWeaponIds[starter.EquipSlot] = instanceId;
  }
}

}  // namespace cindervale::content
