#pragma once

#include "session/layer.h"

namespace cindervale::session {

struct SessionState;

/// Sends the cat away for a few minutes of wall-clock time; the further the player has come, the longer and richer.
class Exploration {
 public:
  explicit Exploration(SessionState& state) : _state(state) {}

  bool StartOrClaimExploration();
  int ExplorationSecondsRemaining() const;
  bool CanClaimExploration() const;

 private:
  bool Start();
  bool Claim();

  SessionState& _state;
};

}  // namespace cindervale::session
