/*
 * Answers the shared questions of a fight: which enemies can be shot, whether the player stands or
 * walks, and how far the attack camera turns. Everything is computed from the arguments, with no
 * state kept here.
 */
#include "session/aim/engagement.h"

#include "engine/scene/node.h"
#include "session/core/session_state.h"
#include "world/enemies/enemy_actor.h"

namespace cindervale::session {
namespace {

constexpr double AttackCameraMinTargetDepth = 0.01;
constexpr double AttackCameraYawDeadZone = 0.75;
constexpr double AttackCameraYawInfluence = 0.8;
constexpr double AttackCameraMaxYaw = 30;

}  // namespace

Vec3 PositionOf(const EnemyActor& enemy) { return enemy.GetNode().Position(); }

bool EngagementWindow::Reaches(const EnemyActor* enemy) const {
  return enemy && enemy->CanBeTargeted() && Contains(PositionOf(*enemy).z);
}

bool IsLiveTarget(const SessionState& state, const EnemyActor* enemy) {
  return enemy && enemy->CanBeTargeted() && state.IsListed(enemy);
}

bool IsStandingToFight(const SessionState& state) { return state.Round.IsRunning() && !state.Round.IsAdvancing; }

bool IsForwardApproachActiveOrPending(const SessionState& state) {
  // A running round whose wave is not yet engaged counts as pending, so manual aim is already held
  // back before the walk begins.
  return state.Round.IsAdvancing || (state.Round.IsRunning() && !state.Round.WaveEngaged);
}

std::optional<double> TryCalculateAttackCameraYaw(const Vec3& cameraPosition, const Vec3& targetPosition) {
  const Vec3 offset = targetPosition - cameraPosition;
  if (offset.z <= AttackCameraMinTargetDepth) return std::nullopt;

  const double bearing = Degrees(std::atan2(offset.x, offset.z));
  // A bearing of 20.75 degrees loses the dead zone and gives 20 * 0.8 = 16. The limit of 30 is
  // reached at 38.25 degrees. The sign is put back below, so left and right behave alike.
  const double turn = std::max(0.0, std::abs(bearing) - AttackCameraYawDeadZone) * AttackCameraYawInfluence;
  return std::copysign(std::min(turn, AttackCameraMaxYaw), bearing);
}

}  // namespace cindervale::session
