#pragma once

#include <optional>
#include <vector>

#include "session/layer.h"
#include "world/enemies/enemy_owner.h"

namespace cindervale::session {

struct Combat;
struct SessionState;

/// Brings the two sides together: the player walks up the road, and the crowd creeps down it in ranks.
class Encounter {
 public:
  Encounter(SessionState& state, Combat& combat) : _state(state), _combat(combat) {}

  /// Stands the player in the middle of the road, as far along it as they have come.
  void PrepareApproach();
  /// True when the guns may fire in this frame.
  bool UpdateEncounter(double roundStep);
  /// Moves the crowd while the round runs, and keeps everyone on the ground.
  void UpdateStageCombatPresentation();

  /// How far ahead of the player the enemy with this place in the crowd stops. Only the first rank can attack.
  static double HordePileRelativeDepth(int position);

 private:
  struct HordeRank {
    EnemyActor* Enemy;
    double Depth;
  };

  bool TryReachEnemy(double roundStep);
  std::optional<double> NearestEnemyDepth() const;
  void WalkToward(double goal, double roundStep);
  void PlacePlayer(double depth);
  void CreepHorde(double roundStep);

  SessionState& _state;
  Combat& _combat;
  double _walkCycle = 0;
  double _lastWalkSine = 0;
  /// Scratch space, valid within one creep.
  std::vector<HordeRank> _hordeByDepth;
};

}  // namespace cindervale::session
