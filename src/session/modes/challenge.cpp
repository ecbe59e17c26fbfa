/*
 * Runs the timed crowd fight that pays gems, from its start to its reward, exit or timeout. The
 * field is laid out at once with the round marked as in transition, and a routine lifts that mark
 * after a short pause. A win credits the gems, raises the level and records any bonus still to be
 * claimed. Claiming it goes through an ad, whose grant pays the recorded amount and clears the
 * record.
 */
#include "session/modes/challenge.h"

#include <algorithm>

#include "content/soft_launch_content.h"
#include "engine/core/format.h"
#include "session/core/counters.h"
#include "session/core/session_state.h"
#include "session/economy/rewarded_ads.h"
#include "session/rounds/crowd_formation.h"
#include "session/rounds/enemy_spawner.h"
#include "session/rounds/main_rounds.h"
#include "session/rounds/round_ending.h"
#include "world/audio/game_audio.h"

namespace cindervale::session {
namespace {

constexpr Seconds PauseBeforeStart{0.45};
constexpr Seconds PauseAfterExit{0.35};

}  // namespace

bool Challenge::StartChallenge() {
  if (!SoftLaunchContent::IsLobbyFeatureUnlocked(LobbyFeatureId::Challenge, _state.Progress())) {
    const int level = SoftLaunchContent::Rules().ChallengeUnlockAttackLevel;
    return _state.Toasts.Refuse(Format("공격력 강화 {0}레벨에 해금됩니다", level));
  }
  if (!_state.CanLeaveRound()) return _state.Toasts.Refuse("현재 전투를 마친 뒤 도전할 수 있어요");

  _rounds.LeaveFor(RunMode::Challenge, *this);
  _rounds.ShowLandmark(true);
  GameAudio::Play(Sfx::ChallengeStart);
  GameAudio::PlayBgm(BgmTrack::Challenge);
  SetUpField();
  _state.Host.StartRoutine(Begin());
  return true;
}

bool Challenge::ExitChallenge() {
  // The transition mark also refuses an exit during the opening pause, so Exit cannot start while
  // Begin still has to resume.
  if (_state.Round.Mode != RunMode::Challenge || _state.Round.Transitioning) return false;
  _state.Host.StartRoutine(Exit());
  return true;
}

int Challenge::ChallengeRewardedMultiplier() {
  // The floor of 1 keeps the bonus, which multiplies by one less, from going negative.
  return std::max(1, SoftLaunchContent::Rules().ChallengeRewardedMultiplier);
}

int Challenge::ChallengeRewardedBonus(int clearedLevel) {
  // With a reward of 10 and a multiplier of 3 the bonus is 10 × 2 = 20, since the reward itself is
  // paid apart.
  return SaturatingMultiply(SoftLaunchContent::ChallengeGemReward(clearedLevel), ChallengeRewardedMultiplier() - 1);
}

// Without a recorded amount the bonus is worked out from ChallengeLevel - 1, because the win has
// already raised the level past the one that was cleared.
int Challenge::PendingChallengeBonusGems() const {
  const PlayerProgress& progress = _state.Progress();
  if (!progress.PendingChallengeBonus) return 0;
  if (progress.PendingChallengeBonusGems > 0) return progress.PendingChallengeBonusGems;
  // Older saves noted only that there was a bonus.
  return ChallengeRewardedBonus(std::max(progress.ChallengeLevel - 1, 1));
}

bool Challenge::RequestChallengeRewardedBonus(Completion completed) {
  if (!_state.Progress().PendingChallengeBonus) {
    return CompleteSafely(completed, _state.Toasts.Refuse("받을 수 있는 도전 추가 보상이 없습니다"));
  }
  // The amount is fixed when the ad is asked for, not when it ends.
  const auto grant = [this, gems = PendingChallengeBonusGems()] { return GrantBonus(gems); };
  return _ads.PlayRewardedAd(RewardedAdPlacement::ChallengeBonus, grant, std::move(completed));
}

void Challenge::SetUpField() {
  const int level = _state.Progress().ChallengeLevel;
  const int count = SoftLaunchContent::ChallengeEnemyCount(level);
  RoundState& round = _state.Round;
  round.Open(count, SoftLaunchContent::ChallengeDuration(level));
  round.Transitioning = true;
  round.ChallengeTargetCount = count;
  round.ChallengeLevel = level;
  round.WaveEngaged = false;

  _spawner.PlaceWaveBeyondCrest();
  for (int i = 0; i < count; ++i) {
    const Vec2 point = RollGridPoint(i);
    EnemySpawn spawn = _spawner.RegularEnemy(i, true);
    spawn.X = point.x;
    spawn.Z = SoftLaunchContent::Rules().SpawnStartDepth + point.y;
    _spawner.SpawnEnemy(spawn);
  }
  _state.NotifyState();
}

Routine Challenge::Begin() {
  co_await PauseBeforeStart;

  _state.Round.Transitioning = false;
  _state.Toasts.Show(Format("도전 {0} · 제한 시간 내 전부 처치!", _state.Progress().ChallengeLevel),
                     ToastColor::Reward);
  _state.NotifyState();
}

Routine Challenge::Exit() {
  _rounds.ClearField();
  // Set back before the pause below, so a second ExitChallenge is turned away by its mode check.
  _state.Round.Mode = RunMode::Main;
  _rounds.ShowLandmark(false);
  _state.NotifyState();
  _state.Toasts.Show("도전 종료 · 손실 없음", ToastColor::Notice);

  co_await PauseAfterExit;
  _rounds.BeginMainRound();
}

void Challenge::SettleClear() {
  const int level = _state.Progress().ChallengeLevel;
  const int reward = SoftLaunchContent::ChallengeGemReward(level);
  const int bonus = ChallengeRewardedBonus(level);
  // A player without ads has nothing to watch for the bonus, and gets it with the reward.
  const bool bonusWaits = !_state.Progress().AdsRemoved;
  const int pending = bonusWaits ? bonus : 0;
  // With a reward of 10 and a bonus of 20, a player with ads is paid 10 now and has 20 pending;
  // one without ads is paid 30 and has nothing pending.
  const int paid = bonusWaits ? reward : SaturatingAdd(reward, bonus);

  const bool saved = _state.Saver.Commit("도전 보상을 저장하지 못했습니다", [&](PlayerProgress& progress) {
    Credit(progress.Gems, paid);
    Credit(progress.ChallengeLevel, 1);
    // The exchange sets the flag and yields its old value, so this line marks the tutorial only on
    // the first clear.
    if (!std::exchange(progress.HasClearedFirstChallenge, true)) progress.HasCompletedFirstAttackUpgradeTutorial = true;
    progress.PendingChallengeBonus = bonusWaits;
    // Replaces the earlier amount: a bonus left unclaimed is not added to the new one.
    progress.PendingChallengeBonusGems = pending;
  });
  if (!saved) return;

  _state.Toasts.Announce(Sfx::ChallengeClear, Format("도전 성공 · 젬 +{0}", paid), ToastColor::Reward);
  // Carries the plain reward, which is less than the toast's figure when the bonus was paid with
  // it.
  _state.Events.ChallengeCleared.Raise(reward, pending);
}

void Challenge::OnTimeUp() {
  _state.Host.StartRoutine(_ending.RestartAfterTimeout(Sfx::ChallengeFail, "도전 실패 · 손실 없음"));
}

bool Challenge::GrantBonus(int gems) {
  const bool saved = _state.Saver.Commit("도전 추가 보상을 저장하지 못했습니다", [&](PlayerProgress& progress) {
    // Cleared in the same commit that pays the gems, so one saved record holds both.
    progress.PendingChallengeBonus = false;
    progress.PendingChallengeBonusGems = 0;
    Credit(progress.Gems, gems);
  });
  if (!saved) return false;

  _state.Toasts.Show(Format("도전 ×{0} 보상 · 다이아 +{1}", ChallengeRewardedMultiplier(), gems), ToastColor::Reward);
  return true;
}

}  // namespace cindervale::session
