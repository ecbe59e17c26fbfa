/*
 * Runs one timed trip at a time, kept entirely in the player's record: a route, an end time and a
 * seed. The same call starts a trip when none is active, refuses while time remains and pays out
 * afterwards. Starting and claiming each change the record in a single commit and announce success
 * only once it is saved.
 */
#include "session/calendar/exploration.h"

#include <algorithm>
#include <array>

#include "engine/core/format.h"
#include "session/core/counters.h"
#include "session/core/reward_roll.h"
#include "session/core/session_state.h"
#include "session/core/time_stamps.h"

namespace cindervale::session {
namespace {

// Routes count from 0, so 0 is a real route and cannot stand for none.
constexpr int NoRoute = -1;
constexpr std::array<int, PlayerProgress::ExplorationRouteCount> RouteMinutes{1, 3, 5};
constexpr int StagesPerRoute = 3;
constexpr int SeedRange = 1'000'000;

/// Both rise with the route, counted from 1.
constexpr std::int64_t CoinsPerStageAndRoute = 250;
constexpr int GemsPerRoute = 5;
/// The seed adds fewer gems than this.
constexpr int GemSpread = 6;

}  // namespace

bool Exploration::StartOrClaimExploration() {
  if (_state.Progress().ActiveExplorationRoute <= NoRoute) return Start();
  const int seconds = ExplorationSecondsRemaining();
  return seconds > 0 ? _state.Toasts.Refuse(Format("탐험 완료까지 {0}초", seconds)) : Claim();
}

int Exploration::ExplorationSecondsRemaining() const {
  return SecondsUntil(_state.Progress().ExplorationEndUtc, WallClock::UtcNow());
}

bool Exploration::CanClaimExploration() const {
  return _state.Progress().ActiveExplorationRoute > NoRoute && ExplorationSecondsRemaining() == 0;
}

bool Exploration::Start() {
  // The highest stage reached picks the route: stages 1 to 3 give route 0 and 1 minute, 4 to 6
  // route 1 and 3 minutes, and 7 route 2 and 5 minutes. The clamp keeps the index inside
  // RouteMinutes.
  const int route =
      std::clamp((_state.Progress().MaxStage - 1) / StagesPerRoute, 0, PlayerProgress::ExplorationRouteCount - 1);
  const int minutes = RouteMinutes[route];

  const bool saved = _state.Saver.Commit("탐험 시작 정보를 저장하지 못했습니다", [&](PlayerProgress& progress) {
    progress.ActiveExplorationRoute = route;
    // Rolled and stored at the start, so the gem bonus is already settled when the trip is
    // claimed.
    progress.ExplorationRewardSeed = NextRewardInt(progress, "exploration", SeedRange);
    progress.ExplorationEndUtc = (WallClock::UtcNow() + Duration::FromMinutes(minutes)).ToString();
  });
  if (!saved) return false;

  _state.Toasts.Announce(Sfx::ExplorationStart, Format("탐험을 시작했습니다 · {0}분", minutes), ToastColor::Reward);
  return true;
}

bool Exploration::Claim() {
  // The amounts are worked out ahead of the commit, which clears the route and the seed. At stage
  // 4 on route 1 with seed 10, that is 250 * 4 * 2 = 2000 coins and 5 * 2 + 4 = 14 gems.
  const PlayerProgress& before = _state.Progress();
  const int routeNumber = before.ActiveExplorationRoute + 1;
  const std::int64_t coins = CoinsPerStageAndRoute * std::max(before.Stage, 1) * routeNumber;
  const int gems = GemsPerRoute * routeNumber + before.ExplorationRewardSeed % GemSpread;

  const bool saved = _state.Saver.Commit("탐험 보상을 저장하지 못했습니다", [&](PlayerProgress& progress) {
    Credit(progress.Coins, coins);
    Credit(progress.Gems, gems);
    progress.LastExplorationRewardCoins = coins;
    progress.LastExplorationRewardGems = gems;
    progress.ActiveExplorationRoute = NoRoute;
    progress.ExplorationEndUtc.clear();
    progress.ExplorationRewardSeed = 0;
  });
  if (saved) _state.Toasts.Show(Format("탐험 완료 · 코인 +{0} / 다이아 +{1}", coins, gems), ToastColor::Success);
  return saved;
}

}  // namespace cindervale::session
