/*
 * Works out the attack and income buffs from the record. RecordOf maps a kind to its two fields,
 * so the other functions need no branch for each buff. Time left is measured afresh at every call,
 * so a result held for later can be out of date.
 */
#include "session/record/buff_factors.h"

#include "content/shared/player_progress.h"
#include "engine/core/wall_clock.h"
#include "session/core/time_stamps.h"
#include "session/record/collection_bonuses.h"

namespace cindervale::session {

const BuffRecord& RecordOf(BuffKind kind) {
  // Static, because the function returns a reference that must outlive the call.
  static constexpr BuffRecord Attack{&PlayerProgress::AttackBuffUntilUtc, &PlayerProgress::PermanentAttackBuffUnlocked};
  static constexpr BuffRecord Income{&PlayerProgress::IncomeBuffUntilUtc, &PlayerProgress::PermanentIncomeBuffUnlocked};
  return kind == BuffKind::Attack ? Attack : Income;
}

bool IsBuffPermanent(const PlayerProgress& progress, BuffKind kind) {
  return progress.PermanentBuffsUnlocked || progress.*RecordOf(kind).permanent;
}

int BuffSecondsRemaining(const PlayerProgress& progress, BuffKind kind) {
  return SecondsUntil(progress.*RecordOf(kind).until, WallClock::UtcNow());
}

float BuffFactor(const PlayerProgress& progress, BuffKind kind) {
  // A permanent buff and a running timer do not stack: both together still give 3, not 9.
  return IsBuffPermanent(progress, kind) || BuffSecondsRemaining(progress, kind) > 0 ? BuffMultiplier : 1;
}

float ExpansionIncomeMultiplier(const PlayerProgress& progress) {
  return BuffFactor(progress, BuffKind::Income) * FullFeatureIncomeMultiplier(progress);
}

}  // namespace cindervale::session
