/*
 * Follows one weapon by its instance id from the tutorial's draw to the right hand. The draw
 * stores the id, a merge passes it on to the target, and reaching the right hand sets the
 * completion flags. The functions only change the record they are given, so saving is up to the
 * caller.
 */
#include "session/economy/early_tutorial.h"

#include "session/aim/combat_state.h"

namespace cindervale::session {
namespace {

bool IsTutorialWeapon(const PlayerProgress& progress, int instanceId) {
  return !progress.HasCompletedEarlyTutorial && instanceId == progress.TutorialDrawnWeaponInstanceId;
}

// Sets the flags of the earlier steps too, so none of them stays open once the whole is complete.
void MarkEarlyTutorialComplete(PlayerProgress& progress) {
  progress.HasCompletedEarlyTutorial = true;
  progress.HasCompletedFirstWeaponDraw = true;
  progress.HasClearedFirstChallenge = true;
  progress.HasCompletedFirstAttackUpgradeTutorial = true;
}

}  // namespace

bool TutorialAwaitsDraw(const PlayerProgress& progress) {
  return progress.HasClearedFirstChallenge && !progress.HasCompletedFirstWeaponDraw;
}

void TutorialNoteDraw(PlayerProgress& progress, int instanceId) {
  if (!TutorialAwaitsDraw(progress)) return;
  // This makes TutorialAwaitsDraw false, so a later draw cannot replace the stored id.
  progress.HasCompletedFirstWeaponDraw = true;
  progress.HasCompletedFirstAttackUpgradeTutorial = true;
  progress.TutorialDrawnWeaponInstanceId = instanceId;
}

void TutorialNoteMerge(PlayerProgress& progress, int sourceId, int targetId) {
  if (!IsTutorialWeapon(progress, sourceId)) return;
  progress.TutorialDrawnWeaponInstanceId = targetId;
  // A target already in the right hand needs no equip afterwards, so the tutorial has to complete
  // here.
  if (progress.EquippedWeaponIds[RightHandSlot] == targetId) MarkEarlyTutorialComplete(progress);
}

void TutorialNoteEquip(PlayerProgress& progress, int instanceId, int slot) {
  if (slot == RightHandSlot && IsTutorialWeapon(progress, instanceId)) MarkEarlyTutorialComplete(progress);
}

}  // namespace cindervale::session
