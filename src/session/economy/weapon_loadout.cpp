/*
 * Moves weapons between the equipped slots and the cells of the bag. Each method works out its
 * slots and cells from the current record first and changes them only inside a commit. Equipping
 * and unequipping go through CommitAndRearm, which also updates the combat side; moves within the
 * bag go through SwapCells.
 */
#include "session/economy/weapon_loadout.h"

#include <algorithm>
#include <utility>

#include "ports/publisher_analytics.h"
#include "session/combat/combat.h"
#include "session/core/session_state.h"
#include "session/economy/early_tutorial.h"
#include "world/audio/game_audio.h"

namespace cindervale::session {
namespace {

constexpr int NoWeapon = PlayerProgress::NoWeapon;

// Empty slots hold NoWeapon, so a search for that id would find one of them; the test below turns
// it into NoSlot.
int EquipSlotOf(const PlayerProgress& progress, int instanceId) {
  const auto& slots = progress.EquippedWeaponIds;
  const auto found = std::ranges::find(slots, instanceId);
  return instanceId == NoWeapon || found == slots.end() ? NoSlot : static_cast<int>(found - slots.begin());
}

// The range is tested before the array is read, so a caller may pass a cell that does not exist.
bool IsEmptyCell(const PlayerProgress& progress, int cell) {
  return cell >= 0 && cell < PlayerProgress::BagCellCount && progress.WeaponSlots[cell] == NoWeapon;
}

}  // namespace

bool WeaponLoadout::EquipWeapon(int instanceId, int slot) {
  const PlayerProgress& before = _state.Progress();
  if (!IsWeaponSlot(slot) || !before.FindWeapon(instanceId)) return false;
  const int fromSlot = EquipSlotOf(before, instanceId);
  if (fromSlot == slot) return true;

  // The weapon's own cell is about to become free, so the one it displaces can go there. This lets
  // a swap work even when the bag is full.
  const int ownCell = before.WeaponBagCell(instanceId);
  const int cell = ownCell >= 0 ? ownCell : before.FirstFreeWeaponBagCell();
  // A cell is needed only when a weapon from the bag displaces another. One that is already
  // equipped trades slots instead.
  const bool needsCell = fromSlot == NoSlot && before.EquippedWeaponIds[slot] != NoWeapon;
  if (needsCell && cell < 0) return _state.Toasts.Refuse(WeaponBagFullMessage);

  // Copied now, because before refers to the live record and would show the new value after the
  // commit.
  const bool tutorialWasComplete = before.HasCompletedEarlyTutorial;
  const bool saved = CommitAndRearm("무기 장착 정보를 저장하지 못했습니다", [&](PlayerProgress& progress) {
    const int previous = std::exchange(progress.EquippedWeaponIds[slot], instanceId);
    progress.ClearWeaponBagCellOf(instanceId);
    // With A in slot 0 and B in slot 1, moving A to 1 puts B in 0. If slot 1 was empty, previous
    // is NoWeapon and slot 0 becomes empty.
    if (fromSlot != NoSlot) progress.EquippedWeaponIds[fromSlot] = previous;
    if (needsCell) progress.WeaponSlots[cell] = previous;
    TutorialNoteEquip(progress, instanceId, slot);
  });
  if (!saved) return false;

  GameAudio::Play(Sfx::WeaponEquip);
  // True only for the equip that completes the tutorial, so later ones do not report it again.
  if (!tutorialWasComplete && _state.Progress().HasCompletedEarlyTutorial) {
    PublisherAnalytics::CompleteTutorial(1, "early_tutorial");
  }
  return true;
}

bool WeaponLoadout::UnequipWeapon(int instanceId, int preferredCell) {
  const PlayerProgress& before = _state.Progress();
  const int slot = EquipSlotOf(before, instanceId);
  if (slot == NoSlot) return false;

  // A preferred cell that is taken or out of range is not an error; the first free one is used.
  const int cell = IsEmptyCell(before, preferredCell) ? preferredCell : before.FirstFreeWeaponBagCell();
  if (cell < 0) return _state.Toasts.Refuse(WeaponBagFullMessage);

  const bool saved = CommitAndRearm("무기 해제 정보를 저장하지 못했습니다", [&](PlayerProgress& progress) {
    // The cell is known to hold NoWeapon, so one swap both stores the weapon and empties the slot.
    std::swap(progress.EquippedWeaponIds[slot], progress.WeaponSlots[cell]);
  });
  if (saved) GameAudio::Play(Sfx::WeaponUnequip);
  return saved;
}

bool WeaponLoadout::MoveWeaponToEmptyCell(int instanceId, int cell) {
  const PlayerProgress& progress = _state.Progress();
  if (!IsEmptyCell(progress, cell)) return false;
  // An equipped weapon has no cell to swap from, so it is unequipped into the chosen one.
  if (EquipSlotOf(progress, instanceId) != NoSlot) return UnequipWeapon(instanceId, cell);
  return SwapCells(progress.WeaponBagCell(instanceId), cell);
}

bool WeaponLoadout::SwapWeaponCells(int sourceId, int targetId) {
  const PlayerProgress& progress = _state.Progress();
  return SwapCells(progress.WeaponBagCell(sourceId), progress.WeaponBagCell(targetId));
}

bool WeaponLoadout::CommitAndRearm(std::string_view failureMessage,
                                   const std::function<void(PlayerProgress&)>& change) {
  const bool saved = _state.Saver.Commit(failureMessage, change);
  // The models are refreshed even when the save failed, but the firing state is reset only for a
  // change that was kept.
  _combat.rig.RefreshWeaponModels();
  if (saved) _combat.firing.ResetWeaponRuntimeState();
  return saved;
}

bool WeaponLoadout::SwapCells(int first, int second) {
  // A negative index stands for a weapon that is not in the bag. Dropping a weapon on its own cell
  // ends here too, without a save.
  if (first < 0 || second < 0 || first == second) return false;

  // Equipped weapons are untouched, so this commits directly and leaves models and firing alone.
  const bool saved = _state.Saver.Commit("무기 정렬을 저장하지 못했습니다", [&](PlayerProgress& progress) {
    std::swap(progress.WeaponSlots[first], progress.WeaponSlots[second]);
  });
  if (saved) GameAudio::Play(Sfx::DragDrop);
  return saved;
}

}  // namespace cindervale::session
