#pragma once

#include "session/layer.h"

namespace cindervale::session {

class DailyReset;
struct SessionState;

/// The eight daily missions.
class Missions {
 public:
  Missions(SessionState& state, DailyReset& dailyReset) : _state(state), _dailyReset(dailyReset) {}

  /// 1 for a mission that does not exist.
  static int GetMissionGoal(int index);
  int GetMissionProgress(int index);
  bool IsMissionClaimed(int index) const;
  bool ClaimMission(int index);

 private:
  SessionState& _state;
  DailyReset& _dailyReset;
};

}  // namespace cindervale::session
