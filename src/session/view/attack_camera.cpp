/*
 * Turns the player's camera toward the automatic target with damped springs, and back to the front
 * when the fight no longer needs it. Each update picks a goal yaw and a smoothing time, moves yaw
 * and pitch toward their goals, and writes both to the player's node. The yaw lives in the shared
 * combat state, while the velocities and the slewing flag stay here between frames. A manual aim
 * during a running round freezes the view.
 */
#include "session/view/attack_camera.h"

#include "engine/scene/node.h"
#include "session/aim/engagement.h"
#include "session/aim/manual_aim.h"
#include "session/aim/target_selector.h"
#include "session/core/session_state.h"
#include "world/enemies/enemy_actor.h"

namespace cindervale::session {
namespace {

constexpr double AttackCameraAimSmoothTime = 0.38;
constexpr double AttackCameraIdleSmoothTime = 0.7;
constexpr double AttackCameraFrontReturnSmoothTime = 0.55;
/// Degrees a second.
constexpr double AttackCameraMaxTurnSpeed = 26;
// Two thresholds keep the view from twitching around a single limit. A target 6 degrees off does
// not start a turn, but a turn already under way continues until it is within 2.5.
constexpr double AttackCameraSlewStartAngle = 9;
constexpr double AttackCameraSlewStopAngle = 2.5;
constexpr double IdleSettleSpeed = 0.35;

/// A spring only ever nears its goal; this close, it is put there.
bool IsNegligible(double degrees) { return std::abs(degrees) <= 0.01; }

}  // namespace

void AttackCamera::Reset() {
  _combat.attackCameraYaw = _attackCameraYawVelocity = 0;
  _attackCameraSlewing = false;
}

void AttackCamera::UpdateAttackCamera(double delta) {
  if (!_state.Stage.MainCamera) return;

  // The view must not slide from under the player's finger.
  if (_state.Round.IsRunning() && _manualAim.HasManualAim()) {
    // The springs forget their speed, so that once the finger lifts the view starts from rest and
    // does not lurch on with its old motion.
    _attackCameraYawVelocity = _attackCameraPitchVelocity = 0;
    _attackCameraSlewing = false;
    return;
  }

  // A negative delta counts as zero, so time cannot run backwards through the springs.
  TurnToward(ChooseGoal(), std::max(delta, 0.0));
  _state.Stage.Player->SetRotation(Euler(_attackCameraPitch, _combat.attackCameraYaw, 0));
}

void AttackCamera::SetPlayerIdlePose(double delta) {
  if (!_state.Stage.MainCamera) return;

  Node& player = *_state.Stage.Player;
  const Vec3 position = player.Position();
  const double standing = _state.Stage.WalkableGroundHeight + PlayerHeight;
  // Recentres sideways at once, but changes height by at most 0.35 units a second, so a difference
  // of 0.7 takes two seconds. Depth is left alone.
  player.SetPosition({0, MoveTowards(position.y, standing, std::max(delta, 0.0) * IdleSettleSpeed), position.z});
  _state.Round.IsAdvancing = false;
}

bool AttackCamera::ShouldReturnAttackPresentationToDefault() const {
  return !IsStandingToFight(_state) || (!_manualAim.HasManualAim() && !_targets.HasEnemyInRange());
}

std::optional<double> AttackCamera::TargetYaw() const {
  const EnemyActor* target = IsStandingToFight(_state) ? _targets.CurrentAutomaticTarget() : nullptr;
  if (!target) return std::nullopt;
  return TryCalculateAttackCameraYaw(_state.Stage.Player->Position(), target->AimPoint());
}

AttackCamera::Goal AttackCamera::ChooseGoal() {
  const double yaw = _combat.attackCameraYaw;
  const std::optional<double> targetYaw = TargetYaw();
  // With no yaw to aim at, the view returns to the front, unless the player is standing to fight
  // and has a manual aim or an enemy in range; then it holds its present yaw.
  if (!targetYaw) {
    _attackCameraSlewing = false;
    return ShouldReturnAttackPresentationToDefault() ? Goal{0, AttackCameraFrontReturnSmoothTime}
                                                     : Goal{yaw, AttackCameraIdleSmoothTime};
  }

  const double off = std::abs(DeltaAngle(yaw, *targetYaw));
  // DeltaAngle takes the short way round, so yaws of 359 and 1 are 2 degrees apart, not 358.
  _attackCameraSlewing = _attackCameraSlewing ? off > AttackCameraSlewStopAngle : off >= AttackCameraSlewStartAngle;
  // When not slewing, the goal is the current yaw itself, which lets any remaining speed die away
  // without following small movements of the target.
  return {_attackCameraSlewing ? *targetYaw : yaw, AttackCameraAimSmoothTime};
}

void AttackCamera::TurnToward(const Goal& goal, double delta) {
  double& yaw = _combat.attackCameraYaw;
  // The speed cap means that a 90 degree turn takes at least 90 / 26, about 3.5 seconds, whatever
  // the smoothing time.
  yaw = SmoothDampAngle(yaw, goal.yaw, _attackCameraYawVelocity, goal.smoothTime, AttackCameraMaxTurnSpeed, delta);
  // Only a return to the front is snapped. The speed must be negligible too, or a spring that is
  // merely passing through zero would be stopped short.
  if (IsNegligible(goal.yaw) && IsNegligible(yaw) && IsNegligible(_attackCameraYawVelocity)) {
    yaw = _attackCameraYawVelocity = 0;
  }

  // Pitch has the same goal whether the yaw aims, holds or returns; only the smoothing time
  // differs.
  _attackCameraPitch = SmoothDampAngle(_attackCameraPitch, CameraDownwardAngle, _attackCameraPitchVelocity,
                                       goal.smoothTime, AttackCameraMaxTurnSpeed, delta);
  if (IsNegligible(_attackCameraPitch - CameraDownwardAngle) && IsNegligible(_attackCameraPitchVelocity)) {
    _attackCameraPitch = CameraDownwardAngle;
    _attackCameraPitchVelocity = 0;
  }
}

}  // namespace cindervale::session
