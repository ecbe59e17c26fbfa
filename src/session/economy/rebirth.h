#pragma once

#include "ports/completion.h"
#include "session/layer.h"

namespace cindervale::session {

class MainRounds;
class RewardedAds;
struct SessionState;

/// Trades the climb so far for points that buy permanent upgrades, and speeds the way back to the best stage.
class Rebirth {
 public:
  Rebirth(SessionState& state, MainRounds& rounds, RewardedAds& ads) : _state(state), _rounds(rounds), _ads(ads) {}

  /// By the current stage and round, not the best.
  int GetCurrentRebirthReward() const;
  bool PerformRebirth();
  bool RequestRewardedRebirth(Completion completed);

 private:
  /// These two tell the player why not.
  bool CheckCanRebirth() const;
  bool CheckAdUnusedToday() const;
  bool PerformRebirthInternal(bool rewarded);

  SessionState& _state;
  MainRounds& _rounds;
  RewardedAds& _ads;
};

}  // namespace cindervale::session
