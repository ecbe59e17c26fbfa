#pragma once

#include "session/record/buff_factors.h"

namespace cindervale::session {

class RewardedAds;
struct SessionState;

/// Sells a few minutes of a buff for an ad. They run on the wall clock, also while the game is closed.
class Buffs {
 public:
  Buffs(SessionState& state, RewardedAds& ads) : _state(state), _ads(ads) {}

  void Activate(BuffKind kind);

 private:
  bool Grant(BuffKind kind);

  SessionState& _state;
  RewardedAds& _ads;
};

}  // namespace cindervale::session
