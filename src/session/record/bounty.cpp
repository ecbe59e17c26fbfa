/*
 * Starts the hunting bounty afresh and counts kills toward it, all in the player's record, which
 * the caller has to save.
 */
#include "session/record/bounty.h"

#include <algorithm>

#include "content/feature_scope.h"
#include "engine/core/saturate.h"

namespace cindervale::session {
namespace {

constexpr int DefaultHuntingGoal = 30;

}  // namespace

void PostNewBounty(PlayerProgress& progress) {
  progress.HuntingGoal = DefaultHuntingGoal;
  progress.HuntingProgress = 0;
  progress.HuntingClaimed = false;
}

void RecordFullFeatureKill(PlayerProgress& progress) {
  if (!SoftLaunchFeatureScope::PostLaunchFeaturesEnabled() || progress.HuntingClaimed) return;
  // Progress stops at the goal: with a goal of 30, 29 becomes 30 and stays there. The saturating
  // addition keeps the count from wrapping.
  progress.HuntingProgress = std::min(progress.HuntingGoal, SaturatingAdd(progress.HuntingProgress, 1));
}

}  // namespace cindervale::session
