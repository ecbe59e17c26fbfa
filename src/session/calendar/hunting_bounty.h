#pragma once

#include "content/player_progress.h"
#include "session/layer.h"

namespace cindervale::session {

class DailyReset;
struct SessionState;

void PostNewBounty(PlayerProgress& progress);
/// Counts a kill toward the bounty. Nothing without the post-launch features.
void RecordFullFeatureKill(PlayerProgress& progress);

/// Pays once a day for a number of kills.
class HuntingBounty {
 public:
  HuntingBounty(SessionState& state, DailyReset& dailyReset) : _state(state), _dailyReset(dailyReset) {}

  bool ClaimHuntingBounty();

 private:
  SessionState& _state;
  DailyReset& _dailyReset;
};

}  // namespace cindervale::session
