#pragma once

#include "content/shared/player_progress.h"
#include "session/layer.h"

namespace cindervale::session {

struct SessionState;

/// Fills with a gem a minute by the wall clock, also while the game is closed, until it is full.
class AutoGemBank {
 public:
  static constexpr int Capacity = PlayerProgress::MaxAutoGemBank;
  static constexpr int GemsPerMinute = 1;

  explicit AutoGemBank(SessionState& state) : _state(state) {}

  /// For a bank that is unlocked and has never run.
  void StartClock();
  /// Credits the whole minutes since the last credit.
  void Accrue();
  bool Collect();
  /// 0 when no gem is on its way.
  int SecondsUntilNext() const;

 private:
  SessionState& _state;
};

}  // namespace cindervale::session
