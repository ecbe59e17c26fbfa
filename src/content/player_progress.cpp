/*
 * Gives the progress record its starting values and the operations that keep its best position and
 * its weapons. Weapons live in one list, while bag cells and equipment slots refer to them by
 * instance id, with NoWeapon marking an empty place. Adding a weapon needs a free bag cell;
 * seeding adds each starter that way and then moves it to its slot if it has one.
 */
#include "content/player_progress.h"

#include <algorithm>
#include <utility>

#include "content/soft_launch_content.h"

namespace cindervale::content {
namespace {

// Gives the lowest cell that matches, or -1 for none. Searching for NoWeapon therefore finds the
// first empty cell.
int CellHolding(const PlayerProgress::WeaponBag& cells, int content) {
  const auto found = std::ranges::find(cells, content);
  return found == cells.end() ? -1 : static_cast<int>(found - cells.begin());
}

}  // namespace

PlayerProgress::PlayerProgress() {
  const GameBalanceRules& rules = SoftLaunchContent::Rules();
  Coins = rules.StartingCoins;
  Gems = rules.StartingGems;
  Stage = MaxStage = rules.StartingStage;
  Round = MaxRound = rules.StartingRound;
  ChallengeLevel = rules.StartingChallengeLevel;
}

void PlayerProgress::RecordBestProgress() {
  // Pairs compare the stage first and the round only on a tie, so stage 3 round 1 beats stage 2
  // round 9.
  if (std::pair(Stage, Round) <= std::pair(MaxStage, MaxRound)) return;
  MaxStage = Stage;
  MaxRound = Round;
}

std::vector<int> PlayerProgress::ResizeIntArray(std::vector<int> source, int length) {
  source.resize(std::max(0, length));
  return source;
}

int PlayerProgress::WeaponBagCell(int instanceId) const {
  // A negative id is turned away before the search, as NoWeapon would otherwise match an empty
  // cell.
  return instanceId < 0 ? -1 : CellHolding(WeaponSlots, instanceId);
}

int PlayerProgress::FirstFreeWeaponBagCell() const { return CellHolding(WeaponSlots, NoWeapon); }

void PlayerProgress::ClearWeaponBagCellOf(int instanceId) {
  if (const int cell = WeaponBagCell(instanceId); cell >= 0) WeaponSlots[cell] = NoWeapon;
}

WeaponSave* PlayerProgress::FindWeapon(int instanceId) {
  return const_cast<WeaponSave*>(std::as_const(*this).FindWeapon(instanceId));
}

// The pointer leads into the Weapons vector, so adding or erasing weapons can leave it dangling.
const WeaponSave* PlayerProgress::FindWeapon(int instanceId) const {
  const auto found = std::ranges::find(Weapons, instanceId, &WeaponSave::InstanceId);
  return found == Weapons.end() ? nullptr : &*found;
}

bool PlayerProgress::IsEquipped(int instanceId) const { return std::ranges::count(EquippedWeaponIds, instanceId) > 0; }

int PlayerProgress::AddWeapon(int definitionId) {
  // A full bag ends the call here, before the list or the id counter has changed.
  const int cell = FirstFreeWeaponBagCell();
  if (cell < 0) return NoWeapon;

  const WeaponDefinition& definition = SoftLaunchContent::GetWeapon(definitionId);
  // A save may already hold the next id, up to the largest there is: the new weapon takes the first free one from it
  // upward, after the largest coming back to 1, as normalisation gives them.
  int instanceId = std::max(NextWeaponInstanceId, 1);
  while (FindWeapon(instanceId)) instanceId = FollowingInstanceId(instanceId);
  NextWeaponInstanceId = FollowingInstanceId(instanceId);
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
    // Adding has just put the id in a bag cell; freeing it keeps the weapon in one place once it
    // is equipped.
    ClearWeaponBagCellOf(instanceId);
    EquippedWeaponIds[starter.EquipSlot] = instanceId;
  }
}

}  // namespace cindervale::content
