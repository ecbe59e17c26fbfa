/*
 * Runs a reward's grant after its ad and passes the result to the completion. The constructor ties
 * the music pause to the ad service's signal.
 */
#include "session/economy/rewarded_ads.h"

#include "content/shared/player_progress.h"
#include "session/core/session_state.h"
#include "world/audio/game_audio.h"

namespace cindervale::session {

RewardedAds::RewardedAds(SessionState& state)
    : _state(state), _musicPause(RewardedAdService::ShowingChanged.Subscribe(&GameAudio::SetBgmPausedForExternalUi)) {}

bool RewardedAds::PlayRewardedAd(RewardedAdPlacement placement, std::function<bool()> grant, Completion completed) {
  if (!grant) return false;

  const auto settle = [this, grant = std::move(grant), completed = std::move(completed)](bool watched) {
    CompleteSafely(completed, watched ? grant() : _state.Toasts.Refuse("광고를 끝까지 시청해야 보상을 받을 수 있어요"));
  };
  if (!_state.Progress().AdsRemoved) return RewardedAdService::Show(placement, _state.WhileAlive(settle));
  // Without ads the grant runs before this method returns. The true below says that the step ran,
  // while the grant's own result goes to the completion.
  settle(true);
  return true;
}

}  // namespace cindervale::session
