#pragma once

#include <functional>

#include "ports/rewarded_ad_service.h"
#include "session/layer.h"

namespace cindervale::session {

struct SessionState;

/// The step that every reward for an ad goes through. It also holds the music while an ad plays.
class RewardedAds {
 public:
  explicit RewardedAds(SessionState& state);

  /// Runs `grant` once the ad has been watched, or at once for a player without ads, and completes with its answer.
  /// False when no ad could be shown.
  bool PlayRewardedAd(RewardedAdPlacement placement, std::function<bool()> grant, Completion completed = {});

 private:
  SessionState& _state;
  ScopedSubscription _musicPause;
};

}  // namespace cindervale::session
