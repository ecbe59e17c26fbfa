#pragma once

#include "session/layer.h"

namespace cindervale::session {

class DailyReset;
struct SessionState;

/// Fish, which are drawn and then merged in pairs into the next species.
class Aquarium {
 public:
  static constexpr int FishDrawGemCost = 200;

  Aquarium(SessionState& state, DailyReset& dailyReset) : _state(state), _dailyReset(dailyReset) {}

  bool DrawFish(bool useFreeDraw);
  /// The target becomes the new fish.
  bool MergeFish(int sourceInstanceId, int targetInstanceId);

 private:
  SessionState& _state;
  DailyReset& _dailyReset;
};

}  // namespace cindervale::session
