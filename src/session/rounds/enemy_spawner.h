#pragma once

#include "session/rounds/enemy_stats.h"
#include "world/enemies/enemy_owner.h"

namespace cindervale::session {

struct SessionState;

/// Makes the enemies of every mode and puts them on the live list.
class EnemySpawner {
 public:
  /// A wave's spawn line lies this far ahead of the player, out of sight beyond the crest of the road.
  static constexpr double WaveApproachStartDistance = 80;

  explicit EnemySpawner(SessionState& state) : _state(state) {}

  /// Whom the enemies report to.
  void SetOwner(EnemyOwner& owner) { _owner = &owner; }

  static double HiddenMainSpawnLine(double playerDepth) { return playerDepth + WaveApproachStartDistance; }
  /// The next wave's `SpawnStartDepth` is the hidden spawn line.
  void PlaceWaveBeyondCrest();
  /// The next wave's depths are those of a player who has never taken a step.
  void PlaceWaveInSight();
  /// From the wave's depths to the world's.
  double WaveDepthOffset() const { return _waveDepthOffset; }

  /// A regular enemy of the stage, not yet placed: its kind and its picture follow from its place in the wave.
  EnemySpawn RegularEnemy(int spawnIndex, bool challenge = false) const;
  EnemyActor& SpawnEnemy(const EnemySpawn& spawn);

 private:
  SessionState& _state;
  EnemyOwner* _owner = nullptr;
  double _waveDepthOffset = 0;
};

}  // namespace cindervale::session
