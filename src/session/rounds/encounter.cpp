/*
 * Walks the player up the road until an enemy is in range, and moves the crowd towards the player
 * in ranks ordered by depth. `UpdateEncounter` drives the walk and answers whether firing may
 * start, while `UpdateStageCombatPresentation` creeps the horde and then poses the enemies on the
 * ground. Both work from the player's depth and the live enemy list, whose handles can be empty
 * and are tested before use. The walk phase is kept between calls and feeds both the bobbing
 * height and the footsteps.
 */
#include "session/rounds/encounter.h"

#include <algorithm>
#include <cmath>

#include "content/shared/player_progress.h"
#include "content/soft_launch_content.h"
#include "engine/scene/node.h"
#include "session/aim/engagement.h"
#include "session/combat/combat.h"
#include "session/core/session_state.h"
#include "world/audio/game_audio.h"
#include "world/enemies/enemy_actor.h"

namespace cindervale::session {
namespace {

constexpr double HeroApproachSpeed = 8;
constexpr double ArrivalTolerance = 0.01;
/// In radians a second; a foot falls twice in each turn.
constexpr double WalkCycleRate = 9;
constexpr double WalkBob = 0.045;

constexpr int HordePileRankSize = 7;
constexpr double HordePileRankDepth = 1.4;

}  // namespace

void Encounter::PrepareApproach() {
  if (!_state.Stage.Player) return;
  // A phase of 0 has a sine of 0, so the player starts at plain standing height.
  _walkCycle = 0;
  PlacePlayer(_state.PlayerDepth());
}

bool Encounter::UpdateEncounter(double roundStep) {
  if (!TryReachEnemy(roundStep)) return false;

  RoundState& round = _state.Round;
  // The exchange returns the old flag, so the sound marks the first engagement and does not repeat
  // on later frames in range.
  if (!std::exchange(round.WaveEngaged, true)) GameAudio::Play(Sfx::WaveEngaged);
  round.IsAdvancing = false;
  if (!_combat.manualAim.HasManualAim()) _combat.camera.SetPlayerIdlePose(roundStep);
  return true;
}

void Encounter::UpdateStageCombatPresentation() {
  if (!_state.Stage.Player || !_state.Stage.GroundTreadmill) return;

  const double step = _state.RoundStep();
  // The horde stands still when the round is not running or the step is 0, but the poses below are
  // still applied.
  if (_state.Round.IsRunning() && step > 0) CreepHorde(step);
  for (const auto& enemy : *_state.Enemies) {
    if (enemy) enemy->ApplyAuthoredSurfacePose(_state.Stage.WalkableGroundHeight);
  }
}

double Encounter::HordePileRelativeDepth(int position) {
  // Integer division makes ranks of seven: positions 0 to 6 stop at the minimum depth, 7 to 13
  // stop 1.4 further back.
  const int rank = position / HordePileRankSize;
  return EnemyActor::CreepMinRelativeDepth + rank * HordePileRankDepth;
}

bool Encounter::TryReachEnemy(double roundStep) {
  if (_combat.targets.HasEnemyInRange()) return true;

  const std::optional<double> nearest = NearestEnemyDepth();
  if (!nearest || !_state.Stage.Player) {
    // Clearing the flag makes the next walk count as a new approach, which cancels manual aim
    // again in `WalkToward`.
    _state.Round.IsAdvancing = false;
    _combat.camera.SetPlayerIdlePose(roundStep);
    return false;
  }

  const double goal = *nearest - EngagementRangeValue;
  // Evaluated again after the step, so the call that completes the walk already returns true.
  const auto arrived = [&] { return goal <= _state.PlayerDepth() + ArrivalTolerance; };
  if (!arrived()) WalkToward(goal, roundStep);
  return arrived();
}

std::optional<double> Encounter::NearestEnemyDepth() const {
  std::optional<double> nearest;
  for (const auto& enemy : *_state.Enemies) {
    if (!enemy || !enemy->CanBeTargeted()) continue;
    nearest = std::min(nearest.value_or(Infinity), enemy->GetNode().Position().z);
  }
  return nearest;
}

void Encounter::WalkToward(double goal, double roundStep) {
  // The first step of an approach cancels manual aim; the flag set below spares the steps that
  // follow.
  if (!_state.Round.IsAdvancing) _combat.manualAim.CancelManualAimForForwardApproach();
  _state.Round.IsAdvancing = true;

  _walkCycle += roundStep * WalkCycleRate;
  const double sine = std::sin(_walkCycle);
  // The sine changes sign every half turn, so at 9 radians a second a foot falls about every 0.35
  // seconds.
  if ((sine < 0) != (_lastWalkSine < 0)) {
    GameAudio::PlayFootstep(SoftLaunchContent::StageCycleIndex(_state.Progress().Stage));
  }
  _lastWalkSine = sine;
  PlacePlayer(MoveTowards(_state.PlayerDepth(), goal, std::max(roundStep, 0.0) * HeroApproachSpeed));
}

void Encounter::PlacePlayer(double depth) {
  const double height = _state.Stage.WalkableGroundHeight + PlayerHeight + std::sin(_walkCycle) * WalkBob;
  _state.Stage.Player->SetPosition({0, height, depth});
}

void Encounter::CreepHorde(double roundStep) {
  // Rebuilt for each creep, because the raw pointers in it must not outlive the enemies they point
  // to.
  _hordeByDepth.clear();
  for (const auto& enemy : *_state.Enemies) {
    if (!enemy || !enemy->CanBeTargeted()) continue;
    // A NaN would leave the sort without an order.
    const double depth = enemy->GetNode().Position().z;
    _hordeByDepth.push_back({enemy.Get(), std::isnan(depth) ? -Infinity : depth});
  }
  // Nearest first, so the front places go to whoever is closest now, and those behind move up when
  // someone falls.
  std::ranges::sort(_hordeByDepth, {}, &HordeRank::Depth);

  const double playerDepth = _state.PlayerDepth();
  int position = 0;
  for (const HordeRank& rank : _hordeByDepth) {
    rank.Enemy->CreepTowardPlayer(roundStep, playerDepth, HordePileRelativeDepth(position++));
  }
}

}  // namespace cindervale::session
