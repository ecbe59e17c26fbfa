/*
 * Builds enemies from spawn descriptions and puts them on the live list. A wave first sets its
 * depth offset with one of the two `PlaceWave` methods; each description, which `RegularEnemy` can
 * start, then goes to `SpawnEnemy`, where the offset is added. The owner has to be set before the
 * first spawn, as each enemy receives it when it is initialized.
 */
#include "session/rounds/enemy_spawner.h"

#include <algorithm>

#include "content/soft_launch_content.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "session/core/session_state.h"
#include "world/audio/game_audio.h"
#include "world/audio/game_audio_service.h"
#include "world/battle_view/soft_launch_battle_view.h"
#include "world/enemies/enemy_actor.h"

namespace cindervale::session {
namespace {

/// The first stage introduces these one round at a time.
constexpr int StageOneFirstRegularEnemyId = 0;
constexpr int StageOneRegularEnemyTypeCount = 5;

constexpr double RegularSpawnHeight = 0.1;

/// The session's battle, as an enemy sees it.
EnemySurroundings SurroundingsOf(const SessionState& state) {
  return {{.camera = state.Stage.MainCamera, .audio = GameAudio::Service(), .random = &Random::Source()},
          SoftLaunchBattleView::Instance()};
}

}  // namespace

void EnemySpawner::PlaceWaveBeyondCrest() {
  // With the player at 100 the hidden line is at 180, and subtracting the start depth makes a
  // spawn at exactly `SpawnStartDepth` land there.
  _waveDepthOffset = HiddenMainSpawnLine(_state.PlayerDepth()) - SoftLaunchContent::Rules().SpawnStartDepth;
}

// A player still at the initial depth gives an offset of 0; one who has walked 30 shifts the wave
// by 30.
void EnemySpawner::PlaceWaveInSight() { _waveDepthOffset = _state.PlayerDepth() - InitialPlayerDepth; }

EnemySpawn EnemySpawner::RegularEnemy(int spawnIndex, bool challenge) const {
  const PlayerProgress& progress = _state.Progress();
  const StageDefinition& stage = _state.Stage.Definition;
  // The round sets how many variants take turns: round 3 gives 0, 1, 2, 0 and so on, and from
  // round 5 on there are five.
  const int variant =
      SoftLaunchContent::PositiveModulo(spawnIndex, std::clamp(progress.Round, 1, StageOneRegularEnemyTypeCount));

  const bool stageOne = progress.Stage == 1 && _state.Round.Mode == RunMode::Main && !challenge;
  // Outside the first stage's main mode the parity of the index picks the kind, while the variant
  // still picks the picture.
  const int alternating = spawnIndex % 2 == 0 ? stage.EnemyA : stage.EnemyB;
  return {.EnemyId = stageOne ? StageOneFirstRegularEnemyId + variant : alternating,
          .Challenge = challenge,
          .NormalMonsterArtIndex = variant};
}

EnemyActor& EnemySpawner::SpawnEnemy(const EnemySpawn& spawn) {
  const EnemyDefinition& definition = SoftLaunchContent::GetEnemy(spawn.EnemyId);
  const EnemyStats stats = RollEnemyStats(spawn, _state.Round.Mode, _state.Progress());

  Node& node = _state.Stage.WorldRoot->CreateChild(definition.Name);
  node.SetPosition({spawn.X, spawn.Boss ? 0 : RegularSpawnHeight, _waveDepthOffset + spawn.Z});

  EnemyActor& enemy = node.Add<EnemyActor>();
  enemy.Initialize(_owner, SurroundingsOf(_state), definition, stats.Health, stats.Reward, spawn.Boss,
                   spawn.WalkInSpeedScale, spawn.Challenge, _state.Progress().Stage, spawn.NormalMonsterArtIndex);
  enemy.ApplyAuthoredSurfacePose(_state.Stage.WalkableGroundHeight);
  // `EnemyReports` ignores an enemy that is not listed, so without this its hits and its death
  // would have no effect.
  _state.Enemies->emplace_back(enemy);
  return enemy;
}

}  // namespace cindervale::session
