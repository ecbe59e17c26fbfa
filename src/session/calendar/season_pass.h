#pragma once

#include "session/calendar/season_reward.h"

namespace cindervale::session {

struct SessionState;

/// The season's ten tiers of rewards, one for each level, on two tracks.
class SeasonPass {
 public:
  explicit SeasonPass(SessionState& state) : _state(state) {}

  bool IsClaimed(SeasonTrack track, int tier) const;
  bool Claim(SeasonTrack track, int tier);
  /// Nothing for a tier outside the season.
  static SeasonReward RewardAt(SeasonTrack track, int tier);

 private:
  /// Tells the player why not.
  bool CheckCanClaim(SeasonTrack track, int tier) const;

  SessionState& _state;
};

}  // namespace cindervale::session
