#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "session/aim/combat_state.h"
#include "session/core/current_aim.h"

namespace cindervale::session {

class ManualAim;
struct SessionState;

/// Decides which enemies are in range and which to shoot first. Without a camera every answer is empty. The queries run
/// several times a frame and allocate nothing once their lists have grown.
class TargetSelector {
 public:
  TargetSelector(const SessionState& state, const CombatState& combat, const ManualAim& manualAim)
      : _state(state), _combat(combat), _manualAim(manualAim) {}

  bool HasEnemyInRange() const;
  /// In spawn order. Valid until the next query.
  std::span<EnemyActor* const> GetEnemiesInRange() const;
  bool IsAutomaticTargetLockValid(const EnemyActor* target) const;

  /// The enemy to shoot first: the locked one, else an attacker near the view, else the most central of the front row.
  /// With `ordered`, every enemy in range is appended to it, most threatening first.
  EnemyActor* ResolveAutomaticThreatOrder(TargetList* ordered = nullptr) const;
  TargetList& FillAutomaticTargetsByThreat(TargetList& ordered) const;
  TargetList GetAutomaticTargetsByThreat() const;
  EnemyActor* FindNearestTargetInRange() const { return ResolveAutomaticThreatOrder(); }
  /// The same enemy as the threat order's first, found without ranking while the lock holds.
  EnemyActor* CurrentAutomaticTarget() const;

  /// The visible enemy at the head of a wave that the player is still walking toward.
  EnemyActor* FindAutomaticApproachCrosshairTarget() const;
  std::optional<CurrentAim> TryGetCurrentAimPoint() const;

 private:
  EnemyActor* LockedTarget() const;
  double AttackCameraTurnBetween(double referenceYaw, const Vec3& aimPoint) const;
  double ResolveAutomaticTargetReferenceX(double targetDepth) const;
  double ShallowestDepthOf(const std::vector<int>& indices) const;
  void ChoosePriorityTargets() const;
  void AppendInThreatOrder(TargetList& ordered) const;
  bool PrecedesByPriority(int left, int right) const;
  bool PrecedesByDepth(int left, int right) const;

  const SessionState& _state;
  const CombatState& _combat;
  const ManualAim& _manualAim;

  // Scratch space. The indices point into the first two lists, which run in parallel.
  mutable std::vector<EnemyActor*> _enemiesInRange;
  mutable std::vector<Vec3> _enemiesInRangePositions;
  mutable std::vector<int> _threatPoolIndices;
  mutable std::vector<int> _threatPriorityIndices;
  mutable std::vector<int> _threatRemainderIndices;
  mutable std::vector<bool> _threatIsPriority;
  mutable Vec3 _threatPlayerPosition{};
  mutable double _threatReferenceX = 0;
};

}  // namespace cindervale::session
