/*
 * Trades the current stage and round for rebirth points and restarts the climb, either plainly or
 * for a larger reward after an ad. Both ways end in PerformRebirthInternal, which repeats the
 * eligibility check, commits points and reset as one change, and then begins a new main round.
 */
#include "session/economy/rebirth.h"

#include "content/shared/player_progress.h"
#include "content/soft_launch_content.h"
#include "engine/core/format.h"
#include "engine/core/wall_clock.h"
#include "session/core/counters.h"
#include "session/core/session_state.h"
#include "session/economy/rewarded_ads.h"
#include "session/rounds/main_rounds.h"

namespace cindervale::session {
namespace {

constexpr int RewardedRebirthMultiplier = 3;

void RestartClimb(PlayerProgress& progress) {
  const GameBalanceRules& rules = SoftLaunchContent::Rules();
  // The best stage so far becomes the limit of the boost; MaxStage itself is not reset.
  progress.BoostUntilStage = progress.MaxStage;
  progress.Stage = rules.StartingStage;
  progress.Round = rules.StartingRound;
  progress.Coins = rules.RebirthResetCoins;
  // Only the levels bought with coins go back to zero. The permanent ones are left alone.
  progress.AttackLevel = progress.FireRateLevel = progress.IncomeLevel = 0;
}

}  // namespace

int Rebirth::GetCurrentRebirthReward() const {
  return SoftLaunchContent::RebirthPointReward(_state.Progress().Stage, _state.Progress().Round);
}

bool Rebirth::PerformRebirth() {
  // An ad in progress may end in a rebirth of its own, and a plain one now would reset the climb
  // that its reward is based on.
  if (RewardedAdService::IsRequestInFlight()) return _state.Toasts.Refuse("광고 보상을 처리 중입니다");
  return PerformRebirthInternal(false);
}

bool Rebirth::RequestRewardedRebirth(Completion completed) {
  // Both checks run before the ad, so the player does not watch one for a reward that would be
  // refused.
  if (!CheckAdUnusedToday() || !CheckCanRebirth()) return CompleteSafely(completed, false);
  const auto grant = [this] { return PerformRebirthInternal(true); };
  return _ads.PlayRewardedAd(RewardedAdPlacement::RebirthBonus, grant, std::move(completed));
}

bool Rebirth::CheckCanRebirth() const {
  if (!_state.CanLeaveRound()) return _state.Toasts.Refuse("현재 전투를 마친 뒤 환생할 수 있어요");
  // A reward of zero means that the climb is still too short, and so leads to the message with the
  // unlock stage.
  if (GetCurrentRebirthReward() > 0) return true;
  const int stage = SoftLaunchContent::Rules().RebirthUnlockStage;
  return _state.Toasts.Refuse(Format("스테이지 {0}에 도달하면 환생할 수 있어요", stage));
}

bool Rebirth::CheckAdUnusedToday() const {
  // The test is for a later date, not just a different one, so setting the clock back a day does
  // not give a second reward.
  return WallClock::LocalNow().DateKey() > _state.Progress().LastRewardedRebirthDate ||
         _state.Toasts.Refuse("오늘의 ×3 환생 보상을 이미 사용했습니다");
}

bool Rebirth::PerformRebirthInternal(bool rewarded) {
  if (!CheckCanRebirth()) return false;

  // Computed before the commit, because RestartClimb overwrites the stage and round it depends on.
  // A base reward of 40 gives 120 with the ad.
  const int reward = SaturatingMultiply(GetCurrentRebirthReward(), rewarded ? RewardedRebirthMultiplier : 1);
  const bool saved = _state.Saver.Commit("환생 결과를 저장하지 못했습니다", [&](PlayerProgress& progress) {
    Credit(progress.RebirthPoints, reward);
    if (rewarded) progress.LastRewardedRebirthDate = WallClock::LocalNow().DateKey();
    RestartClimb(progress);
  });
  if (!saved) return false;

  const std::string_view message = rewarded ? "환생 포인트 +{0} (×3) · 최고 스테이지까지 {1:0.##}배속!"
                                            : "환생 포인트 +{0} · 최고 스테이지까지 {1:0.##}배속!";
  const float speed = SoftLaunchContent::Rules().RebirthSpeedMultiplier;
  _state.Toasts.Announce(Sfx::Rebirth, Format(message, reward, speed), ToastColor::Rare);
  // Comes after the commit, so that the round starts from the reset progress and a failed save
  // leaves the current one running.
  _rounds.BeginMainRound();
  return true;
}

}  // namespace cindervale::session
