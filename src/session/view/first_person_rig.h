#pragma once

#include "engine/core/math.h"
#include "session/aim/combat_state.h"

namespace cindervale::engine {
class Node;
}

namespace cindervale::content {
struct WeaponSave;
}

namespace cindervale::session {

struct SessionState;

/// One of the three guns on screen: the nodes that move it, their rest pose, and where its motion stands.
struct WeaponMount {
  /// Sways and kicks. Empty while the mount has no weapon.
  Handle<Node> anchor;
  /// Turns to aim, in an authored rig; without one the anchor turns.
  Handle<Node> wrist;
  /// Recoils within a generated hand.
  Handle<Node> gunRig;
  Handle<Node> muzzle;
  /// The muzzle's rotation relative to the pivot.
  Quat muzzleBasis = NoRotation;
  /// Keeps following its target between shots, as the drone does.
  bool holdsTarget = false;

  /// The pivot's local rotation as it is shown, and the one that would point the muzzle at the target.
  Quat presentationRotation = NoRotation;
  Quat aimRotation = NoRotation;
  Vec3 aimWorldTarget{};
  bool targetValid = false;
  bool preparing = false;
  double holdTimer = 0;
  /// 1 at a shot, falling to 0.
  double kick = 0;

  /// Local poses, taken once for each node so that an animated pose never becomes the new rest.
  struct Rest {
    Handle<Node> source;
    Vec3 position{};
    Quat rotation = NoRotation;
    Handle<Node> aimSource;
    Quat aimRotation = NoRotation;
  } rest;

  /// The mount must have an anchor.
  Node& Pivot() const { return wrist ? *wrist : *anchor; }
};

/// The paws, the drone and their guns in front of the camera. It fills the rig that the scene has under the camera, and
/// builds whatever that lacks. Visual slots run from left to right: 0 the left paw, 1 the drone, 2 the right paw.
class FirstPersonRig {
 public:
  FirstPersonRig(const SessionState& state, CombatState& combat) : _state(state), _combat(combat) {}

  /// Binds or makes the rig's root, then refreshes. Needs the camera.
  void BuildWeaponModels();
  /// Shows the equipped weapons and the selected skin. All aiming starts over.
  void RefreshWeaponModels();

  /// `NoSlot` for an equipment slot that shows no gun.
  int VisualSlotOf(int equipmentSlot) const;
  PerSlot<WeaponMount>& Mounts() { return _mounts; }
  const PerSlot<WeaponMount>& Mounts() const { return _mounts; }

 private:
  /// The authored nodes of one slot; any may be null.
  struct Parts {
    Node* arm = nullptr;
    Node* wrist = nullptr;
    Node* socket = nullptr;
    Node* muzzle = nullptr;
  };

  void ResetWeaponPresentation();
  PerSlot<const WeaponSave*> ResolveHandWeaponsByEquipmentSlot();
  Parts FindAuthoredParts(int visualSlot) const;
  Node& PrepareAnchor(int visualSlot, const Parts& parts) const;
  void RefreshSlot(int visualSlot, const WeaponSave* weapon);
  void ApplyAuthoredHandPalette() const;

  const SessionState& _state;
  CombatState& _combat;

  Handle<Node> _weaponRoot;
  bool _usingSceneAuthoredWeaponRig = false;
  PerSlot<WeaponMount> _mounts{};
  PerSlot<int> _weaponVisualSlotsByLogicalSlot{NoSlot, NoSlot, NoSlot};
};

}  // namespace cindervale::session
