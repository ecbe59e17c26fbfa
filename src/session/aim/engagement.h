#pragma once

#include <optional>

#include "engine/core/math.h"
#include "session/aim/combat_state.h"

// The geometry of a fight. Depth is z, along the road; the player's depth is the camera's.
namespace cindervale::session {

struct SessionState;

/// The player stops this far short of the nearest enemy.
inline constexpr double EngagementRangeValue = 11;
inline constexpr double EngagementRangeSlack = 0.75;
/// How far behind the player an enemy can still be shot.
inline constexpr double EngagementNearEdge = 0.5;

Vec3 PositionOf(const EnemyActor& enemy);

/// The stretch of road that the guns reach, both ends included.
struct EngagementWindow {
  double playerDepth;

  double Nearest() const { return playerDepth - EngagementNearEdge; }
  double Farthest() const { return playerDepth + EngagementRangeValue + EngagementRangeSlack; }
  bool Contains(double depth) const { return depth >= Nearest() && depth <= Farthest(); }
  /// Present, targetable and standing inside.
  bool Reaches(const EnemyActor* enemy) const;
};

/// Present, targetable and still one of the round's enemies.
bool IsLiveTarget(const SessionState& state, const EnemyActor* enemy);

/// A round is running and the player is not walking: the only time the guns work.
bool IsStandingToFight(const SessionState& state);
/// The player walks, or is about to walk, toward a wave.
bool IsForwardApproachActiveOrPending(const SessionState& state);

/// The yaw at which the attack camera would watch the target: less than its bearing, and limited. Nothing for a target
/// that is not ahead.
std::optional<double> TryCalculateAttackCameraYaw(const Vec3& cameraPosition, const Vec3& targetPosition);

}  // namespace cindervale::session
