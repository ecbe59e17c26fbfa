/*
 * Adds up frame time and, once a second has gathered, runs the calendar, the gem bank and
 * automation in that order. Initialization restarts the clock and prepares the same parts for the
 * current record.
 */
#include "session/calendar/expansion_clock.h"

#include <algorithm>

#include "content/feature_scope.h"
#include "session/calendar/daily_reset.h"
#include "session/core/session_state.h"
#include "session/economy/auto_gem_bank.h"
#include "session/economy/automation.h"
#include "session/record/included_features.h"

namespace cindervale::session {
namespace {

constexpr double TickSeconds = 1;

bool HasGemBank() { return SoftLaunchFeatureScope::IsLobbyFeatureEnabled(LobbyFeatureId::AutoGem); }

}  // namespace

void ExpansionClock::InitializeExpansion() {
  _expansionClock = 0;
  _automation.ResetClock();

  // First, because the day's tickets and the bank's clock both depend on what the player holds.
  if (GrantIncludedFeatures(_state.Progress())) _state.Saver.MarkDirty();
  if (SoftLaunchFeatureScope::PostLaunchFeaturesEnabled()) _dailyReset.InitializeFullFeatures();
  if (HasGemBank()) _bank.StartClock();
}

void ExpansionClock::UpdateExpansion(double unscaledDelta) {
  // A negative delta counts as zero, so the clock never runs backward.
  _expansionClock += std::max(unscaledDelta, 0.0);
  if (_expansionClock < TickSeconds) return;
  // Takes all the gathered time and keeps no remainder: a frame of 2.5 seconds gives one tick with
  // 2.5 elapsed, not two ticks.
  const double elapsed = std::exchange(_expansionClock, 0);

  const bool postLaunch = SoftLaunchFeatureScope::PostLaunchFeaturesEnabled();
  if (postLaunch) _dailyReset.UpdateFullFeatures();
  if (HasGemBank()) _bank.Accrue();
  if (postLaunch) _automation.Tick(elapsed);
}

}  // namespace cindervale::session
