/*
 * Moves the mounted guns by keeping an aim for each and writing the resulting pose to its nodes.
 * An aim call sets the target and marks the gun as preparing, IsWeaponAimReady tells when the turn
 * is nearly done, and TriggerWeaponPresentation swaps preparing for a short hold and a kick.
 * UpdateWeaponPresentation then runs the timers, turns each gun and poses it from its rest, so it
 * has to follow the frame's aim calls for them to show in that frame.
 */
#include "session/view/weapon_motion.h"

#include "engine/scene/node.h"
#include "session/aim/engagement.h"
#include "session/aim/manual_aim.h"
#include "session/core/session_state.h"
#include "session/view/attack_camera.h"
#include "session/view/first_person_rig.h"
#include "world/enemies/enemy_actor.h"

namespace cindervale::session {
namespace {

// Degrees, and degrees a second.
constexpr double WeaponAimTurnSpeed = 140;
constexpr double WeaponAimFrontReturnSpeed = 110;
// A turn of 35 degrees at 140 a second counts as ready after about 0.24 seconds, with the last
// 1.25 degrees still to go.
constexpr double WeaponAimReadyAngle = 1.25;
constexpr double WeaponAimHoldSeconds = 0.18;
/// A target this close to the muzzle gives no direction.
constexpr double MinimumAimDistance = 0.01;

struct Sway {
  double radiansPerSecond;
  double amplitude;
};
constexpr Sway WalkingSway{8.5, 1};
constexpr Sway StandingSway{2.2, 0.16};
// Walking moves a gun up to 0.018 sideways and 0.025 up or down. Standing scales that by 0.16, to
// about 0.003 and 0.004.
constexpr Vec2 SwayReach{0.018, 0.025};
constexpr double SwaySidewaysRate = 0.55;
/// Keeps the three guns from bobbing in step.
constexpr double SwayPhasePerSlot = 0.65;
constexpr double SwayRollPerUnit = 24;

// A full kick is gone after 1 / 8.5, or about 0.12 seconds.
constexpr double KickDecay = 8.5;
// At a kick of 1.
constexpr double KickPush = 0.08;
constexpr double KickPitch = -11;
constexpr double KickOutwardYaw = 2.5;
constexpr double GunRecoil = 0.075;
constexpr double GunRecoilPitch = -2.8;

const Sway& SwayOf(const RoundState& round) { return round.IsAdvancing ? WalkingSway : StandingSway; }

/// Finds the smallest turn from the rest pose that points the muzzle at the target.
bool RefreshWeaponAimRotation(WeaponMount& mount) {
  const Node& pivot = mount.Pivot();
  // The muzzle sways with the gun, so Turn works the aim out again on each update while the target
  // is valid.
  const Vec3 toTarget = mount.aimWorldTarget - (mount.muzzle ? *mount.muzzle : pivot).Position();
  if (Length(toTarget) < MinimumAimDistance) return false;

  const Quat parent = pivot.Parent() ? pivot.Parent()->Rotation() : NoRotation;
  // Starting from the rest pose instead of the shown one keeps roll from building up over repeated
  // calls.
  const Quat restInWorld = parent * mount.rest.aimRotation;
  const Vec3 barrel = restInWorld * mount.muzzleBasis * AxisForward;
  mount.aimRotation = Inverse(parent) * FromToRotation(barrel, toTarget) * restInWorld;
  return true;
}

void Turn(WeaponMount& mount, bool returning, double delta) {
  Quat& shown = mount.presentationRotation;
  if (mount.preparing || mount.holdTimer > 0 || (mount.holdsTarget && mount.targetValid)) {
    if (mount.targetValid) RefreshWeaponAimRotation(mount);
    shown = RotateTowards(shown, mount.aimRotation, WeaponAimTurnSpeed * delta);
    return;
  }

  // With the aim over, the gun stays where it points until the view returns to the front.
  mount.targetValid = false;
  if (returning) shown = RotateTowards(shown, mount.rest.aimRotation, WeaponAimFrontReturnSpeed * delta);
}

/// The way toward the player, in the space that the anchor is placed in.
Vec3 BackwardFor(const Node& anchor, const Node* camera) {
  if (!camera || !anchor.Parent()) return -AxisForward;
  return Inverse(anchor.Parent()->Rotation()) * -camera->Forward();
}

}  // namespace

int WeaponMotion::BeginWeaponAim(int equipmentSlot, const Vec3& worldTarget, bool immediate) {
  const int visualSlot = _rig.VisualSlotOf(equipmentSlot);
  AimWeaponPresentation(visualSlot, worldTarget, immediate);
  return visualSlot;
}

void WeaponMotion::AimWeaponPresentation(int visualSlot, const Vec3& worldTarget, bool immediate) {
  if (!IsWeaponSlot(visualSlot) || !_rig.Mounts()[visualSlot].anchor) return;

  WeaponMount& mount = _rig.Mounts()[visualSlot];
  mount.aimWorldTarget = worldTarget;
  mount.targetValid = RefreshWeaponAimRotation(mount);
  if (!mount.targetValid) return;

  mount.preparing = true;
  // Preparing holds the aim by itself, and the hold starts afresh at the shot.
  mount.holdTimer = 0;
  if (immediate) mount.presentationRotation = mount.aimRotation;
}

bool WeaponMotion::IsWeaponAimReady(int visualSlot) const {
  if (!IsWeaponSlot(visualSlot)) return true;

  const WeaponMount& mount = _rig.Mounts()[visualSlot];
  return AngleBetween(mount.presentationRotation, mount.aimRotation) <= WeaponAimReadyAngle;
}

void WeaponMotion::TriggerWeaponPresentation(int visualSlot) {
  if (!IsWeaponSlot(visualSlot)) return;

  WeaponMount& mount = _rig.Mounts()[visualSlot];
  mount.preparing = false;
  mount.holdTimer = WeaponAimHoldSeconds;
  mount.kick = 1;
}

void WeaponMotion::CancelWeaponAim(int visualSlot) {
  if (!IsWeaponSlot(visualSlot)) return;

  WeaponMount& mount = _rig.Mounts()[visualSlot];
  mount.preparing = mount.targetValid = false;
  mount.holdTimer = 0;
}

void WeaponMotion::UpdateAutomaticWeaponTracking(const EnemyActor* target) {
  if (!target || !IsStandingToFight(_state)) return;

  for (int slot = 0; slot < WeaponSlotCount; ++slot) {
    if (!_manualAim.HasManualAimForSlot(slot)) BeginWeaponAim(slot, target->AimPoint(), false);
  }
}

void WeaponMotion::UpdateManualWeaponTracking() {
  for (int slot = 0; slot < WeaponSlotCount; ++slot) {
    const auto held = _state.Round.IsRunning() ? _manualAim.TryGetManualAim(slot) : std::nullopt;
    if (held) {
      BeginWeaponAim(slot, held->point, true);
    } else if (_manualAimTrackingWasActive[slot] && !_combat.weaponShotPending[slot]) {
      CancelWeaponAim(_rig.VisualSlotOf(slot));
    }
    _manualAimTrackingWasActive[slot] = held.has_value();
  }
}

void WeaponMotion::UpdateWeaponPresentation(double delta) {
  delta = std::max(delta, 0.0);
  // Adding up the phase, rather than multiplying total time by the rate, keeps the wave from
  // jumping when walking starts or stops.
  _weaponMotionTime += delta * SwayOf(_state.Round).radiansPerSecond;

  const bool returning = _camera.ShouldReturnAttackPresentationToDefault();
  if (returning) _combat.lock.committedTarget = nullptr;

  for (int visualSlot = 0; visualSlot < WeaponSlotCount; ++visualSlot) {
    WeaponMount& mount = _rig.Mounts()[visualSlot];
    if (!mount.anchor) continue;

    mount.kick = MoveTowards(mount.kick, 0, delta * KickDecay);
    if (!mount.preparing) mount.holdTimer = MoveTowards(mount.holdTimer, 0, delta);
    // Must precede Turn: it clears the hold and the valid target, which would otherwise keep the
    // gun, and above all the drone, from going back.
    if (returning) CancelWeaponAim(visualSlot);
    Turn(mount, returning, delta);
    Pose(visualSlot, mount);
  }
}

void WeaponMotion::Pose(int visualSlot, const WeaponMount& mount) const {
  const Vec2 wave{std::cos(_weaponMotionTime * SwaySidewaysRate + visualSlot),
                  std::sin(_weaponMotionTime + visualSlot * SwayPhasePerSlot)};
  const Vec2 sway = wave * SwayReach * SwayOf(_state.Round).amplitude;
  const double side = visualSlot - 1;
  const double kick = mount.kick;

  // Position and rotation are set from the rest and the aim, never added to the last pose, so sway
  // and kick cannot pile up.
  Node& anchor = *mount.anchor;
  anchor.SetLocalPosition(mount.rest.position + Vec3(sway, 0) +
                          BackwardFor(anchor, _state.Stage.Player.Get()) * (kick * KickPush));
  // A wrist carries the aim alone, and the kick shows only as the anchor's push backward.
  if (mount.wrist) {
    anchor.SetLocalRotation(mount.rest.rotation);
    mount.wrist->SetLocalRotation(mount.presentationRotation);
  } else {
    // The kick comes after the aim in the product, so it tips the gun about its own turned axes.
    // The middle gun, with a side of 0, neither yaws nor rolls.
    anchor.SetLocalRotation(mount.presentationRotation *
                            Euler(KickPitch * kick, side * KickOutwardYaw * kick, side * SwayRollPerUnit * sway.x));
  }

  if (mount.gunRig) {
    mount.gunRig->SetLocalPosition({0, 0, -GunRecoil * kick});
    mount.gunRig->SetLocalRotation(Euler(GunRecoilPitch * kick, 0, 0));
  }
}

}  // namespace cindervale::session
