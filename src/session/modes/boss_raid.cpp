/*
 * Runs a timed fight against the stage's boss, paid for with a daily ticket. Starting saves the
 * spent ticket, hands the round over to this mode and leaves the opening to a routine. The outcome
 * comes back through SettleClear for a win or OnTimeUp for a loss, and only a win changes the
 * raid's level.
 */
#include "session/modes/boss_raid.h"

#include <algorithm>

#include "content/soft_launch_content.h"
#include "content/tarrowind_balance.h"
#include "engine/core/format.h"
#include "session/calendar/daily_reset.h"
#include "session/core/counters.h"
#include "session/core/session_state.h"
#include "session/rounds/enemy_spawner.h"
#include "session/rounds/main_rounds.h"
#include "session/rounds/round_ending.h"
#include "world/audio/game_audio.h"

namespace cindervale::session {
namespace {

constexpr Seconds PauseBeforeStart{0.45};
constexpr double RaidSeconds = 30;

constexpr std::int64_t LeastCoins = 500;
constexpr std::int64_t CoinsPerStage = 750;
constexpr int BaseGems = 20;
constexpr int GemsPerLevel = 10;

}  // namespace

bool BossRaid::StartBossRaid() {
  // Runs first so that the tickets are counted after any reset that is due.
  _dailyReset.ProcessDailyReset();
  if (_state.Progress().BossRaidTickets <= 0) return _state.Toasts.Refuse("오늘의 보스 입장권을 모두 사용했습니다");
  if (!_state.CanLeaveRound()) return false;

  const auto spendTicket = [](PlayerProgress& progress) { --progress.BossRaidTickets; };
  // The ticket is saved as spent before the round is left, so a failed save does not cost the
  // player the current round.
  if (!_state.Saver.Commit("보스 입장 정보를 저장하지 못했습니다", spendTicket)) return false;

  _rounds.LeaveFor(RunMode::BossRaid, *this);
  GameAudio::PlayBgm(BgmTrack::Boss);
  _state.Host.StartRoutine(Begin());
  return true;
}

Routine BossRaid::Begin() {
  co_await PauseBeforeStart;

  const int level = _state.Progress().BossRaidLevel;
  _state.Round.Open(1, RaidSeconds);
  _state.Round.ChallengeTargetCount = 1;
  _spawner.PlaceWaveInSight();
  _spawner.SpawnEnemy({.EnemyId = _state.Stage.Definition.Boss,
                       .Z = SoftLaunchContent::Rules().BossSpawnDepth,
                       .Boss = true,
                       .HealthOverride = TarrowindBalance::BossHealth(level)});

  _state.Toasts.Announce(Sfx::BossAppear, Format("보스 레이드 {0}", level), ToastColor::Failure);
  _state.NotifyState();
}

void BossRaid::SettleClear() {
  GameAudio::Play(Sfx::BossRaidClear);

  const int level = _state.Progress().BossRaidLevel;
  // Stage 4 pays 4 × 750 = 3000 coins; the floor of 500 only matters below stage 1.
  const std::int64_t coins = std::max(LeastCoins, _state.Progress().Stage * CoinsPerStage);
  // Level 3 pays 3 × 10 + 20 = 50 gems. The saturating steps keep a huge level from overflowing.
  const int gems = SaturatingAdd(SaturatingMultiply(level, GemsPerLevel), BaseGems);
  const bool saved = _state.Saver.Commit("보스 보상을 저장하지 못했습니다", [&](PlayerProgress& progress) {
    Credit(progress.Coins, coins);
    Credit(progress.Gems, gems);
    // Uses the level that was beaten, before the next line raises it: beating 3 can set a best of
    // 3 and opens 4.
    progress.BossRaidBestLevel = std::max(progress.BossRaidBestLevel, level);
    Credit(progress.BossRaidLevel, 1);
  });
  if (saved) _state.Toasts.ShowQuietly(Format("보스 격파 · 코인 +{0} / 다이아 +{1}", coins, gems), ToastColor::Reward);
}

void BossRaid::OnTimeUp() { _state.Host.StartRoutine(_ending.RestartAfterTimeout(Sfx::Defeat, "보스 레이드 실패")); }

}  // namespace cindervale::session
