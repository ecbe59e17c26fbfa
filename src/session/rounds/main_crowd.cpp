/*
 * Fields a main-mode wave in three parts: a scattered formation, a trail of rows behind it, and
 * reinforcements that replace fallen regulars until the count is used up. `Spawn` splits the count
 * and places what fits at once, and `UpdateMainCrowdTrail` feeds in the rest while the engaged
 * round runs. The boss waits behind a pending flag and is tried from both, so it can come with the
 * wave or later. `Forget` drops whatever is still owed.
 */
#include "session/rounds/main_crowd.h"

#include <algorithm>

#include "content/soft_launch_content.h"
#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "session/core/session_state.h"
#include "session/rounds/crowd_formation.h"
#include "session/rounds/enemy_spawner.h"
#include "world/audio/game_audio.h"
#include "world/enemies/enemy_actor.h"

namespace cindervale::session {
namespace {

/// The trail's lanes spread from the first half width to the second as far back as the reference depth.
constexpr double MainCrowdTrailHalfWidthNear = 6.5;
constexpr double MainCrowdTrailHalfWidthFar = 9.5;
constexpr double MainCrowdTrailWidthReferenceDepth = 26;
constexpr int MainCrowdTrailLaneAttempts = 6;

constexpr double MainReinforcementSpawnDistanceMin = 72;
constexpr double MainReinforcementSpawnDistanceMax = 76;
// Spreads a large shortfall over several frames.
constexpr int MainCrowdTrailSpawnsPerFrame = 5;

bool IsRegular(const Handle<EnemyActor>& enemy) { return enemy && !enemy->IsBoss(); }

// Indexes 0 to 4 share depth 0, and 5 to 9 stand 2.2 behind them.
double RowDepth(int indexInTrail) {
  const int row = indexInTrail / MainCrowdTrailRowSize;
  return row * MainCrowdTrailRowDepth;
}

}  // namespace

void MainCrowd::Spawn(int count, bool withBoss) {
  const GameBalanceRules& rules = SoftLaunchContent::Rules();
  // A capacity of 0 or less still leaves room for one, so the formation is not empty when there is
  // anyone to field.
  const int crowdCount = std::min(count, std::max(1, rules.MainCrowdFieldCapacity));
  const double cycleDepth = ResolveMainCrowdCycleDepth(crowdCount);
  // The trail begins one row behind the deepest formation point.
  const double headDepth = MainCrowdRearDepth(crowdCount, cycleDepth) + MainCrowdTrailRowDepth;
  const int trailNow = std::min(count - crowdCount, MainCrowdTrailCapacity(headDepth));

  _pendingBoss = withBoss;
  _pendingTrail = count - crowdCount - trailNow;
  // The number of regulars standing at the start is also the strength that reinforcements restore.
  // Of 100 enemies, with 56 in the formation and room for 20 in the trail, 24 stay pending and the
  // target is 76.
  _nextMainRegularSpawnIndex = _mainCrowdActiveRegularTarget = crowdCount + trailNow;

  // Has to come before the first spawn, because spawning and the lane search both read the offset.
  _spawner.PlaceWaveBeyondCrest();
  SpawnFormation(crowdCount, cycleDepth);
  for (int i = 0; i < trailNow; ++i) {
    const double depth = rules.SpawnStartDepth + headDepth + RowDepth(i) + RollMainCrowdDepthJitter();
    SpawnTrailMember(crowdCount + i, depth, depth);
  }
  // Does nothing unless the round already runs with time left; the flag then stays set for
  // `UpdateMainCrowdTrail`.
  TrySpawnPendingMainBoss();
}

void MainCrowd::UpdateMainCrowdTrail() {
  const RoundState& round = _state.Round;
  if (round.Mode != RunMode::Main || !round.IsRunning() || !round.WaveEngaged) return;

  if (_pendingTrail > 0) {
    // The boss is left out, so that it does not take up a regular's place.
    const auto alive = static_cast<int>(std::ranges::count_if(*_state.Enemies, IsRegular));
    const int deficit = _mainCrowdActiveRegularTarget - alive;
    if (deficit < 1) return;
    // With a target of 40, 32 alive and 20 pending, 8 are missing and 5 come in on this call.
    SpawnReinforcements(std::min({deficit, _pendingTrail, MainCrowdTrailSpawnsPerFrame}));
  }
  if (TrySpawnPendingMainBoss()) _state.NotifyState();
}

void MainCrowd::Forget() {
  _pendingTrail = _nextMainRegularSpawnIndex = _mainCrowdActiveRegularTarget = 0;
  _pendingBoss = false;
}

void MainCrowd::SpawnFormation(int count, double cycleDepth) {
  // Local to the call, so that points of an earlier wave do not push this one's aside.
  FormationScatter scatter;
  for (int i = 0; i < count; ++i) {
    const Vec2 anchor = ResolveMainCrowdFormation(i, cycleDepth);
    const Vec2 point = anchor + scatter.ResolveMainCrowdOffset(anchor);

    EnemySpawn spawn = _spawner.RegularEnemy(i);
    spawn.X = point.x;
    spawn.Z = SoftLaunchContent::Rules().SpawnStartDepth + point.y;
    _spawner.SpawnEnemy(spawn);
  }
}

void MainCrowd::SpawnTrailMember(int spawnIndex, double waveDepth, double formationDepth) {
  EnemySpawn spawn = _spawner.RegularEnemy(spawnIndex);
  // Clearance compares world positions, hence the offset, while the width of the lanes follows the
  // depth inside the wave.
  spawn.X = PickMainCrowdTrailLane(waveDepth + _spawner.WaveDepthOffset(), formationDepth);
  spawn.Z = waveDepth;
  spawn.WalkInSpeedScale = ResolveMainCrowdTrailWalkInSpeedScale(spawnIndex);
  _spawner.SpawnEnemy(spawn);
}

void MainCrowd::SpawnReinforcements(int count) {
  for (int i = 0; i < count; ++i) {
    const double distance = Random::Range(MainReinforcementSpawnDistanceMin, MainReinforcementSpawnDistanceMax);
    // Jitter can pull a point closer, so 72 is kept as the least distance. With at most 5 in a
    // call, `RowDepth` is 0 here; a higher cap would start a second row.
    const double ahead =
        std::max(MainReinforcementSpawnDistanceMin, distance + RowDepth(i) + RollMainCrowdDepthJitter());
    // The first stage carries on its parade of kinds; the others only need to alternate.
    const int spawnIndex = _state.Progress().Stage == 1 ? _nextMainRegularSpawnIndex++ : _pendingTrail;
    // Lowered after the index above was read. Each step flips its parity, which is what alternates
    // the two kinds.
    --_pendingTrail;
    // `SpawnEnemy` adds the offset back, so the enemy lands `ahead` of where the player is now.
    // The reference depth gives the full half width of 9.5.
    SpawnTrailMember(spawnIndex, _state.PlayerDepth() + ahead - _spawner.WaveDepthOffset(),
                     MainCrowdTrailWidthReferenceDepth);
  }
}

bool MainCrowd::TrySpawnPendingMainBoss() {
  const RoundState& round = _state.Round;
  if (!_pendingBoss || round.Mode != RunMode::Main || !round.IsRunning() || round.Time <= 0) return false;

  const GameBalanceRules& rules = SoftLaunchContent::Rules();
  // Starts beyond the hidden line, then moves behind the rearmost regular: one at 95 puts the boss
  // at 97.2 or deeper.
  double depth = EnemySpawner::HiddenMainSpawnLine(_state.PlayerDepth()) +
                 std::max<double>(rules.BossSpawnDepth - rules.SpawnStartDepth, MainCrowdTrailRowDepth);
  for (const auto& enemy : *_state.Enemies) {
    if (IsRegular(enemy)) depth = std::max(depth, enemy->GetNode().Position().z + MainCrowdTrailRowDepth);
  }

  // Cleared as the boss is made, so that later calls do not bring another.
  _pendingBoss = false;
  _spawner.SpawnEnemy({.EnemyId = _state.Stage.Definition.Boss, .Z = depth - _spawner.WaveDepthOffset(), .Boss = true});
  GameAudio::PlayBgm(BgmTrack::Boss);
  _state.Toasts.Announce(Sfx::BossAppear, "BOSS WAVE", ToastColor::Failure);
  return true;
}

double MainCrowd::PickMainCrowdTrailLane(double worldDepth, double formationDepth) const {
  // A depth of 13 is half the reference and gives a half width of 8.
  const double halfWidth =
      Lerp(MainCrowdTrailHalfWidthNear, MainCrowdTrailHalfWidthFar, formationDepth / MainCrowdTrailWidthReferenceDepth);
  const auto draw = [&] { return Random::Range(-halfWidth, halfWidth); };
  const auto clearance = [&](double x) {
    double nearest = Infinity;
    for (const auto& enemy : *_state.Enemies) {
      if (!enemy) continue;
      const Vec3 other = enemy->GetNode().Position();
      nearest = std::min(nearest, Length(Vec2{other.x - x, other.z - worldDepth}));
    }
    return nearest;
  };
  // Takes the first lane with enough space, or after 6 tries the roomiest, even if that is tighter
  // than the spacing. On an empty field the first draw wins.
  return PickRoomiest(MainCrowdTrailLaneAttempts, SoftLaunchContent::Rules().MainCrowdMinimumGroundSpacing, draw,
                      clearance);
}

}  // namespace cindervale::session
