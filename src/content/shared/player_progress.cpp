/*
 * Looks up and updates weapons, bag cells and the best stage in the player's record. Bag cells and
 * equipment slots hold only instance ids, while the weapons stand in a vector searched by that id,
 * so clearing a cell does not remove the weapon.
 */
#include "content/shared/player_progress.h"

#include <algorithm>
#include <utility>

namespace cindervale::content {
namespace {

int CellHolding(const PlayerProgress::WeaponBag& cells, int content) {
  const auto found = std::ranges::find(cells, content);
  return found == cells.end() ? -1 : static_cast<int>(found - cells.begin());
}

}  // namespace

void PlayerProgress::RecordBestProgress() {
  // Pairs compare the stage first, so stage 5 round 1 beats stage 4 round 9, and the best round
  // may go down.
  if (std::pair(Stage, Round) <= std::pair(MaxStage, MaxRound)) return;
  MaxStage = Stage;
  MaxRound = Round;
}

std::vector<int> PlayerProgress::ResizeIntArray(std::vector<int> source, int length) {
  source.resize(std::max(0, length));
  return source;
}

int PlayerProgress::WeaponBagCell(int instanceId) const {
  // Without this guard, NoWeapon would match the first empty cell.
  return instanceId < 0 ? -1 : CellHolding(WeaponSlots, instanceId);
}

int PlayerProgress::FirstFreeWeaponBagCell() const { return CellHolding(WeaponSlots, NoWeapon); }

void PlayerProgress::ClearWeaponBagCellOf(int instanceId) {
  if (const int cell = WeaponBagCell(instanceId); cell >= 0) WeaponSlots[cell] = NoWeapon;
}

WeaponSave* PlayerProgress::FindWeapon(int instanceId) {
  return const_cast<WeaponSave*>(std::as_const(*this).FindWeapon(instanceId));
}

const WeaponSave* PlayerProgress::FindWeapon(int instanceId) const {
  const auto found = std::ranges::find(Weapons, instanceId, &WeaponSave::InstanceId);
  return found == Weapons.end() ? nullptr : &*found;
}

bool PlayerProgress::IsEquipped(int instanceId) const { return std::ranges::count(EquippedWeaponIds, instanceId) > 0; }

}  // namespace cindervale::content
