#include "session/modes/diamond_mine.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "session/calendar/daily_reset.h"
#include "session/core/counters.h"
#include "session/core/reward_roll.h"
#include "session/core/session_state.h"
#include "session/record/season.h"
#include "session/rounds/enemy_spawner.h"
#include "session/rounds/main_rounds.h"
#include "world/audio/game_audio.h"
#include "world/battle_view/soft_launch_battle_view.h"
#include "world/enemies/enemy_actor.h"

namespace cindervale::session {
namespace {

constexpr Seconds PauseBeforeStart{0.35};
constexpr Seconds PauseAfterEnd{1.2};
constexpr double RunSeconds = 60;

constexpr int OreColumns = 3;
constexpr int OreRows = 4;
constexpr double OreColumnSpacing = 2.3;
constexpr double OreRowSpacing = 3;
constexpr double FirstOreDepth = 10.5;
constexpr double OreDepthJitter = 0.2;
/// What any hit takes from ore, whatever the weapon: as much as it has.
constexpr double DamageToOre = 1;
constexpr int MostGemsPerOre = 3;
constexpr float GemPingDelaySeconds = 0.08f;

}  // namespace

bool DiamondMine::RunDiamondMine() {
  _dailyReset.ProcessDailyReset();
  if (_state.Progress().MineTickets <= 0) return _state.Toasts.Refuse("오늘의 광산 입장권을 모두 사용했어요");
  if (!_state.CanLeaveRound()) return false;

  const bool saved = _state.Saver.Commit("광산 입장 정보를 저장하지 못했습니다", [](PlayerProgress& progress) {
    --progress.MineTickets;
    progress.LastMineReward = 0;
  });
  if (!saved) return false;

  ForgetReward();
  _rounds.LeaveFor(RunMode::Mine, *this);
  GameAudio::Play(Sfx::MineStart);
  GameAudio::PlayBgm(BgmTrack::Mine);
  _state.Host.StartRoutine(Begin());
  return true;
}

Routine DiamondMine::Begin() {
  co_await PauseBeforeStart;

  _state.Round.Open(0, RunSeconds);
  SpawnMineWave();
  _state.Toasts.Show("다이아 광산 · 60초 동안 광물을 캐세요!", ToastColor::Reward);
  _state.NotifyState();
}

Routine DiamondMine::CompleteMineRun() {
  _rounds.ClearField();

  const ProgressSnapshot snapshot = _state.Saver.CaptureProgressSnapshot();
  _state.Progress().LastMineReward = _mineSessionReward;
  Credit(_state.Progress().SeasonXp, SeasonXpFor::MineRun);
  if (_state.Saver.SaveOrRestore(snapshot)) {
    _state.Toasts.Announce(Sfx::MineComplete, Format("다이아 광산 종료 · 다이아 +{0}", _mineSessionReward),
                           ToastColor::Reward);
  } else {
    // The gems were paid as the ore broke, and wait for the autosave.
    _state.Toasts.Fail("광산 보상을 저장하지 못했습니다. 자동 저장을 다시 시도합니다");
  }

  co_await PauseAfterEnd;
  _rounds.BeginMainRound();
}

void DiamondMine::SpawnMineWave() {
  if (!_state.Round.IsRunning() || _state.Round.Time <= 0) return;

  // The player walks up to each wave, so the next one is laid out from where they stand now. Laid out from where the
  // run began, it would come up ever nearer, until ore stood inside the line where enemies stop and lunge from there.
  _spawner.PlaceWaveInSight();
  const StageDefinition& stage = _state.Stage.Definition;
  for (int i = 0; i < OreColumns * OreRows; ++i) {
    const int lane = i % OreColumns - OreColumns / 2;
    const int row = i / OreColumns;
    EnemyActor& ore = _spawner.SpawnEnemy({
        .EnemyId = i % 2 == 0 ? stage.EnemyA : stage.EnemyB,
        .X = lane * OreColumnSpacing,
        .Z = FirstOreDepth + row * OreRowSpacing + Random::Range(-OreDepthJitter, OreDepthJitter),
        .HealthOverride = 1,
        .RewardOverride = NextRewardInt(_state.Progress(), "mine_ore", MostGemsPerOre) + 1,
    });
    ore.FixDamagePerHit(InfiniteNumber::FromDouble(DamageToOre));
    ++_state.Round.TotalEnemies;
  }
}

bool DiamondMine::TakeKill(EnemyActor& ore) {
  const int gems = std::max(1, SaturatingCast<int>(ore.Reward()));
  Credit(_state.Progress().Gems, gems);
  Credit(_mineSessionReward, gems);

  if (auto* const view = SoftLaunchBattleView::Instance()) view->ShowReward(ore.GetNode().Position(), gems);
  GameAudio::Play(Sfx::OreBreak);
  GameAudio::PlayDelayed(Sfx::GemPing, GemPingDelaySeconds);

  if (_state.Enemies->empty()) SpawnMineWave();
  return true;
}

void DiamondMine::OnTimeUp() { _state.Host.StartRoutine(CompleteMineRun()); }

}  // namespace cindervale::session
