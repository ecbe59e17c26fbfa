#pragma once

#include "session/layer.h"

namespace cindervale::session {

struct SessionState;

enum class SeasonTrack : int { Free, Vip };

/// The season's ten tiers of rewards, one for each level, on two tracks.
class SeasonPass {
 public:
  explicit SeasonPass(SessionState& state) : _state(state) {}

  bool IsClaimed(SeasonTrack track, int tier) const;
  bool Claim(SeasonTrack track, int tier);

 private:
  /// Tells the player why not.
  bool CheckCanClaim(SeasonTrack track, int tier) const;

  SessionState& _state;
};

}  // namespace cindervale::session
