#pragma once

#include "session/layer.h"

namespace cindervale::session {

class DailyReset;
struct SessionState;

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
