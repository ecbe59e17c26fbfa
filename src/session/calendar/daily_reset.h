#pragma once

#include "engine/core/wall_clock.h"
#include "session/layer.h"

namespace cindervale::session {

struct SessionState;

/// Turns the post-launch calendar: new tickets, missions and bounty on each local day, and a new season when it is due.
class DailyReset {
 public:
  explicit DailyReset(SessionState& state) : _state(state) {}

  void InitializeFullFeatures();
  void UpdateFullFeatures();
  /// True if a new day was handed out. Setting the clock back hands out nothing, nor does a record's first day.
  bool ProcessDailyReset(const LocalTime& now = WallClock::LocalNow());

 private:
  SessionState& _state;
};

}  // namespace cindervale::session
