/*
 * Turns an enemy's hit into lost round time and its death into coins, records and, once nobody is
 * left, the end of the round. Both reports first check the enemy against the live list, and a
 * death takes it off that list, so a second report of the same death pays nothing. An active side
 * mode is offered the kill before the main mode and can keep it, in which case neither coins nor
 * round completion follow here.
 */
#include "session/rounds/enemy_reports.h"

#include <algorithm>

#include "content/soft_launch_content.h"
#include "engine/scene/node.h"
#include "session/core/counters.h"
#include "session/core/session_state.h"
#include "session/record/bounty.h"
#include "session/record/buff_factors.h"
#include "session/record/season.h"
#include "session/record/weapon_stats.h"
#include "session/rounds/main_crowd.h"
#include "session/rounds/main_rounds.h"
#include "session/rounds/round_ending.h"
#include "world/audio/game_audio.h"
#include "world/battle_view/soft_launch_battle_view.h"
#include "world/enemies/enemy_actor.h"

namespace cindervale::session {

std::int64_t CoinsForKill(const PlayerProgress& progress, std::int64_t reward) {
  const float multiplier = GetUpgradeMultiplier(progress, UpgradeKind::Income) * ExpansionIncomeMultiplier(progress);
  // A reward of 3 at a multiplier of 1.1 comes to 3.3 and pays 4.
  return std::max<std::int64_t>(1, CeilToInt<std::int64_t>(static_cast<double>(reward) * multiplier));
}

void EnemyReports::OnEnemyAttackImpact(EnemyActor& enemy) {
  RoundState& round = _state.Round;
  if (!enemy.CanBeTargeted() || !_state.IsListed(&enemy) || !round.IsRunning() || round.Time <= 0) return;

  GameAudio::Play(Sfx::PlayerHit);
  if (auto* const view = SoftLaunchBattleView::Instance()) view->ShowPlayerHit();

  const GameBalanceRules& rules = SoftLaunchContent::Rules();
  const double penalty =
      round.Mode == RunMode::Challenge ? rules.ChallengeEnemyHitTimePenaltySeconds : rules.EnemyHitTimePenaltySeconds;
  // Capped by the time left, so that the clock stops at 0 and listeners hear what was really lost:
  // a penalty of 2 with 0.5 left takes 0.5.
  const double taken = std::min(penalty, round.Time);
  if (taken <= 0) return;

  round.Time -= taken;
  _state.Events.TimePenaltyApplied.Raise(taken);
  // Has to follow the deduction, since this hit may have used up the clock.
  _ending.ResolveRoundTimeout();
}

void EnemyReports::OnEnemyKilled(EnemyActor& enemy) {
  if (!_state.IsListed(&enemy)) return;
  // An enemy that was destroyed without a report goes too, or the round could never be won.
  std::erase_if(*_state.Enemies, [&](const Handle<EnemyActor>& listed) { return !listed || listed == &enemy; });
  if (enemy.CanBeTargeted()) {
    enemy.GetNode().Destroy();
  } else if (enemy.IsBoss()) {
    _state.FallenBoss = enemy;
  }

  ++_state.Round.Kills;
  _state.Saver.MarkDirty();
  _state.NotifyState();

  SideMode* const mode = _rounds.ActiveSideMode();
  if (mode && mode->TakeKill(enemy)) return;

  PayForKill(enemy);
  // An empty list alone does not win the round, because more of the crowd may still be waiting to
  // spawn.
  if (_state.Enemies->empty() && !_crowd.HasMoreToCome() && _state.Round.IsRunning()) {
    _state.Host.StartRoutine(_ending.CompleteRound());
  }
}

void EnemyReports::PayForKill(const EnemyActor& enemy) {
  PlayerProgress& progress = _state.Progress();
  // Computed once, so that the credited and the displayed amounts agree.
  const std::int64_t coins = CoinsForKill(progress, enemy.Reward());
  Credit(progress.Coins, coins);
  RecordExpansionKill(progress);
  RecordFullFeatureKill(progress);

  if (auto* const view = SoftLaunchBattleView::Instance()) {
    view->ShowCoinReward(enemy.GetNode().Position(), enemy.GroundPoint(), coins, enemy.IsBoss());
  }
  GameAudio::Play(enemy.IsBoss() ? Sfx::BossDeath : Sfx::EnemyDeath);
}

}  // namespace cindervale::session
