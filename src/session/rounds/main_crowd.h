#pragma once

#include "session/layer.h"

namespace cindervale::session {

class EnemySpawner;
struct SessionState;

/// The wave of a main round: a formation in front, a trail behind it, reinforcements for the rest, and perhaps a boss.
class MainCrowd {
 public:
  MainCrowd(SessionState& state, EnemySpawner& spawner) : _state(state), _spawner(spawner) {}

  /// Lays out as many of `count` as the field holds and queues the others.
  void Spawn(int count, bool withBoss);
  /// Replaces fallen enemies from the queue, beyond the crest.
  void UpdateMainCrowdTrail();
  /// Whether anyone has yet to appear.
  bool HasMoreToCome() const { return _pendingTrail > 0 || _pendingBoss; }
  int PendingTrail() const { return _pendingTrail; }
  void Forget();

 private:
  void SpawnFormation(int count, double cycleDepth);
  void SpawnTrailMember(int spawnIndex, double waveDepth, double formationDepth);
  void SpawnReinforcements(int count);
  bool TrySpawnPendingMainBoss();
  double PickMainCrowdTrailLane(double worldDepth, double formationDepth) const;

  SessionState& _state;
  EnemySpawner& _spawner;
  int _pendingTrail = 0;
  bool _pendingBoss = false;
  int _nextMainRegularSpawnIndex = 0;
  /// How many regular enemies the field keeps while the queue lasts.
  int _mainCrowdActiveRegularTarget = 0;
};

}  // namespace cindervale::session
