#pragma once

#include <optional>

#include "session/aim/combat_state.h"

namespace cindervale::session {

class ManualAim;
class TargetSelector;
struct SessionState;

/// Turns the player's view toward the automatic target in occasional slews, so that small movements never shake it, and
/// back to the front between fights. Deltas are scaled frame time.
class AttackCamera {
 public:
  /// The view's fixed pitch, in degrees. Being negative, it lifts the view a little.
  static constexpr double CameraDownwardAngle = -5;

  AttackCamera(SessionState& state, CombatState& combat, const TargetSelector& targets, const ManualAim& manualAim)
      : _state(state), _combat(combat), _targets(targets), _manualAim(manualAim) {}

  /// Faces down the road again, at rest.
  void Reset();
  void UpdateAttackCamera(double delta);
  /// Stops the walk, and eases the camera to standing height in the middle of the road.
  void SetPlayerIdlePose(double delta);
  /// Whether there is nothing for the view and the guns to stay turned toward.
  bool ShouldReturnAttackPresentationToDefault() const;

 private:
  struct Goal {
    double yaw;
    double smoothTime;
  };

  std::optional<double> TargetYaw() const;
  Goal ChooseGoal();
  void TurnToward(const Goal& goal, double delta);

  SessionState& _state;
  CombatState& _combat;
  const TargetSelector& _targets;
  const ManualAim& _manualAim;

  double _attackCameraYawVelocity = 0;
  double _attackCameraPitch = CameraDownwardAngle;
  double _attackCameraPitchVelocity = 0;
  bool _attackCameraSlewing = false;
};

}  // namespace cindervale::session
