#pragma once

#include "engine/core/math.h"
#include "session/aim/combat_state.h"

namespace cindervale::session {

class AttackCamera;
class FirstPersonRig;
class ManualAim;
struct SessionState;
struct WeaponMount;

/// Turns the rig's guns toward their targets and back, and gives them their sway and kick. Whatever takes a visual slot
/// ignores one that is out of range.
class WeaponMotion {
 public:
  WeaponMotion(const SessionState& state, CombatState& combat, FirstPersonRig& rig, const ManualAim& manualAim,
               const AttackCamera& camera)
      : _state(state), _combat(combat), _rig(rig), _manualAim(manualAim), _camera(camera) {}

  /// Answers the visual slot that now aims, or `NoSlot` when the equipment slot shows no gun.
  int BeginWeaponAim(int equipmentSlot, const Vec3& worldTarget, bool immediate);
  void AimWeaponPresentation(int visualSlot, const Vec3& worldTarget, bool immediate);
  /// Whether the gun points near enough at its target to fire. `NoSlot` always does.
  bool IsWeaponAimReady(int visualSlot) const;
  /// The gun has fired: it kicks, and holds its aim for a moment.
  void TriggerWeaponPresentation(int visualSlot);
  void CancelWeaponAim(int visualSlot);

  /// `target` may be null.
  void UpdateAutomaticWeaponTracking(const EnemyActor* target);
  void UpdateManualWeaponTracking();
  /// The last presentation step of a frame. `delta` is scaled frame time.
  void UpdateWeaponPresentation(double delta);

 private:
  void Pose(int visualSlot, const WeaponMount& mount) const;

  const SessionState& _state;
  CombatState& _combat;
  FirstPersonRig& _rig;
  const ManualAim& _manualAim;
  const AttackCamera& _camera;

  /// The phase of the sway, in radians.
  double _weaponMotionTime = 0;
  PerSlot<bool> _manualAimTrackingWasActive{};
};

}  // namespace cindervale::session
