/*
 * Pays the bounty once its kill goal is met, recording the claim and the reward in one commit so
 * that they are saved together.
 */
#include "session/calendar/hunting_bounty.h"

#include <algorithm>

#include "content/shared/player_progress.h"
#include "engine/core/format.h"
#include "session/calendar/daily_reset.h"
#include "session/core/counters.h"
#include "session/core/session_state.h"

namespace cindervale::session {
namespace {

constexpr std::int64_t CoinsPerStage = 500;
constexpr int BountyGems = 25;

}  // namespace

bool HuntingBounty::ClaimHuntingBounty() {
  // Turns the day first if it is due, so the checks below do not judge yesterday's bounty.
  _dailyReset.ProcessDailyReset();
  const PlayerProgress& before = _state.Progress();
  if (before.HuntingClaimed) return _state.Toasts.Refuse("오늘의 사냥 보상을 이미 받았습니다");
  if (before.HuntingProgress < before.HuntingGoal) {
    return _state.Toasts.Refuse(Format("사냥 진행도 {0}/{1}", before.HuntingProgress, before.HuntingGoal));
  }

  // Paid by the current stage, with at least one stage counted: stage 3 gives 1500 coins, stage 0
  // gives 500.
  const std::int64_t coins = std::max(before.Stage, 1) * CoinsPerStage;
  const bool saved = _state.Saver.Commit("사냥 보상을 저장하지 못했습니다", [&](PlayerProgress& progress) {
    progress.HuntingClaimed = true;
    Credit(progress.Coins, coins);
    Credit(progress.Gems, BountyGems);
  });
  if (saved) _state.Toasts.Show(Format("사냥 보상 · 코인 +{0} / 다이아 +{1}", coins, BountyGems), ToastColor::Success);
  return saved;
}

}  // namespace cindervale::session
