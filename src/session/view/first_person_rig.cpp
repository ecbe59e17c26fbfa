/*
 * Puts the equipped weapons on screen under the camera and leaves each as a WeaponMount for the
 * motion code to move. BuildWeaponModels settles the root node, then RefreshWeaponModels resets
 * the mounts, looks up the weapons and fills the visual slots one by one. A slot uses authored
 * nodes where the rig has enough of them, and otherwise an anchor with a hand and a gun made here.
 * Authored nodes outlive a refresh, so their rest poses are carried over from one set of mounts to
 * the next.
 */
#include "session/view/first_person_rig.h"

#include "content/feature_scope.h"
#include "content/shared/player_progress.h"
#include "content/soft_launch_content.h"
#include "engine/core/format.h"
#include "engine/scene/node.h"
#include "session/core/session_state.h"
#include "world/art/first_person_hand_art_rig.h"
#include "world/art/generated_rig_parts.h"
#include "world/art/skin_palette.h"
#include "world/art/weapon_art_rig.h"
#include "world/art/world_art.h"

namespace cindervale::session {
namespace {

constexpr const char* RootName = "FirstPersonWeapons";
// Indexed by equipment slot: slot 1 goes to the right paw at visual slot 2, and slot 2 to the
// drone at visual slot 1.
constexpr PerSlot<int> VisualSlotByEquipmentSlot{0, 2, 1};

/// The names of one slot's nodes in an authored rig. A paw has a socket for its gun; the drone is its own gun.
struct AuthoredHandRigSlot {
  std::string_view Arm;
  std::string_view Wrist;
  std::string_view Socket;
  std::string_view Muzzle;

  bool CarriesGun() const { return !Socket.empty(); }
};

constexpr PerSlot<AuthoredHandRigSlot> AuthoredHandRigSlots{{
    {"Left", "Hand_L_Rig", "Weapon_L_Position", {}},
    {"DroneMount", "DroneAim", {}, "Drone_Muzzle"},
    {"Right", "Hand_R_Rig", "Weapon_R_Position", {}},
}};

std::string GeneratedAnchorName(int visualSlot) { return Format("WeaponSlot_{0}", visualSlot); }

/// They are hidden at once, since destruction waits until the frame has been drawn.
void ClearChildren(Node& parent) {
  for (int i = 0; i < parent.ChildCount(); ++i) parent.Child(i).SetActive(false);
  parent.DestroyChildren();
}

Node& CreateGeneratedAnchor(Node& root, int visualSlot) {
  // From left to right this is -1, 0 and 1, so the outer anchors mirror each other: visual slot 0
  // sits at (-0.16, -0.312, 0.92), the middle one at (0, -0.3, 0.9).
  const double side = visualSlot - 1;
  const double outward = std::abs(side);
  Node& anchor = root.CreateChild(GeneratedAnchorName(visualSlot));
  anchor.SetLocalPosition({0.16 * side, -0.3 - 0.012 * outward, 0.9 + 0.02 * outward});
  anchor.SetLocalRotation(Euler(2, -5 * side, 3 * side));
  anchor.SetLocalScale(side == 0 ? 0.82 : 0.88);
  return anchor;
}

/// The muzzle that the art brings, if there is art and it has one.
Node* PlaceWeaponArt(Node& parent, const WeaponDefinition& weapon) {
  const auto& catalog = WorldArt::Catalog();
  Node* art =
      WorldArt::InstantiatePrefab(catalog ? catalog->ResolveWeaponPrefab(weapon.Kind, weapon.Grade) : nullptr, &parent,
                                  Format("WeaponArt_{0}_{1}", NameOf(weapon.Kind), NameOf(weapon.Grade)));
  if (!art) {
    BuildWeaponSilhouette(parent, weapon.Kind, SoftLaunchContent::GradeColor(weapon.Grade));
    // BuildGun then adds a muzzle of its own, as it does for art without one.
    return nullptr;
  }

  const WeaponArtRig* rig = art->Get<WeaponArtRig>();
  return rig && rig->Muzzle() ? rig->Muzzle() : art->FindDescendant("Muzzle");
}

/// Answers the gun's muzzle.
Node& BuildGun(Node& parent, const WeaponDefinition& weapon) {
  if (Node* authored = PlaceWeaponArt(parent, weapon)) return *authored;

  Node& muzzle = parent.CreateChild("Muzzle");
  muzzle.SetLocalPosition({0, 0.015, WeaponMuzzleDepth(weapon.Kind)});
  return muzzle;
}

void Dress(FirstPersonHandArtRig& hand, int skin) { hand.ApplyPalette(SkinFurColor(skin), SkinSleeveColor(skin)); }

void BuildFirstPersonHandVisual(Node& anchor, int visualSlot, int skin) {
  const auto& catalog = WorldArt::Catalog();
  const Node* art = WorldArt::InstantiatePrefab(catalog ? catalog->ResolveHandPrefab(visualSlot) : nullptr, &anchor,
                                                visualSlot < 1 ? "FirstPersonHand_Left" : "FirstPersonHand_Right");
  if (!art) {
    BuildFirstPersonHand(anchor, visualSlot, SoftLaunchFeatureScope::PostLaunchFeaturesEnabled() ? skin : 0);
  } else if (auto* hand = art->Get<FirstPersonHandArtRig>()) {
    Dress(*hand, skin);
  }
}

void RegisterWeaponPresentation(WeaponMount& mount) {
  WeaponMount::Rest& rest = mount.rest;
  if (rest.source != mount.anchor) {
    rest.source = mount.anchor;
    rest.position = mount.anchor->LocalPosition();
    rest.rotation = mount.anchor->LocalRotation();
  }

  Node& pivot = mount.Pivot();
  if (rest.aimSource != &pivot) {
    rest.aimSource = pivot;
    rest.aimRotation = pivot.LocalRotation();
  }
  // Starts from the pose now shown, which after a refresh in mid-turn may differ from the rest, so
  // that the gun does not jump.
  mount.presentationRotation = mount.aimRotation = pivot.LocalRotation();
  mount.muzzleBasis = Inverse(pivot.Rotation()) * mount.muzzle->Rotation();
}

}  // namespace

void FirstPersonRig::BuildWeaponModels() {
  Node& camera = *_state.Stage.Player;
  Node* authored = camera.Find(RootName);
  _usingSceneAuthoredWeaponRig = authored != nullptr;
  if (!authored && _weaponRoot) _weaponRoot->Destroy();
  _weaponRoot = authored ? *authored : camera.CreateChild(RootName);
  RefreshWeaponModels();
}

void FirstPersonRig::RefreshWeaponModels() {
  if (!_weaponRoot) return;

  // Must come before the weapons are looked up, since that lookup fills the slot table cleared
  // here.
  ResetWeaponPresentation();
  const PerSlot<const WeaponSave*> weapons = ResolveHandWeaponsByEquipmentSlot();
  // An authored rig is cleared slot by slot in PrepareAnchor instead, since its own nodes must
  // survive.
  if (!_usingSceneAuthoredWeaponRig) ClearChildren(*_weaponRoot);
  for (int visualSlot = 0; visualSlot < WeaponSlotCount; ++visualSlot) RefreshSlot(visualSlot, weapons[visualSlot]);
  if (_usingSceneAuthoredWeaponRig) ApplyAuthoredHandPalette();
}

int FirstPersonRig::VisualSlotOf(int equipmentSlot) const {
  const int visualSlot = IsWeaponSlot(equipmentSlot) ? _weaponVisualSlotsByLogicalSlot[equipmentSlot] : NoSlot;
  return visualSlot != NoSlot && _mounts[visualSlot].anchor ? visualSlot : NoSlot;
}

void FirstPersonRig::ResetWeaponPresentation() {
  for (WeaponMount& mount : _mounts) {
    // Without this, RegisterWeaponPresentation would read an authored node again while it is
    // swayed or kicked, and keep that pose as its rest.
    const WeaponMount::Rest rest = mount.rest;
    mount = {};
    mount.rest = rest;
  }
  _weaponVisualSlotsByLogicalSlot.fill(NoSlot);
  _combat.weaponShotPending = {};
  _combat.lock = {};
}

// The array is indexed by visual slot, ready for RefreshSlot, while the table filled on the way
// leads from equipment slot to visual slot. An id without a weapon leaves null in the one and
// NoSlot in the other.
PerSlot<const WeaponSave*> FirstPersonRig::ResolveHandWeaponsByEquipmentSlot() {
  const PlayerProgress& progress = _state.Progress();
  PerSlot<const WeaponSave*> byVisualSlot{};
  for (int slot = 0; slot < WeaponSlotCount; ++slot) {
    const int visualSlot = VisualSlotByEquipmentSlot[slot];
    byVisualSlot[visualSlot] = progress.FindWeapon(progress.EquippedWeaponIds[slot]);
    if (byVisualSlot[visualSlot]) _weaponVisualSlotsByLogicalSlot[slot] = visualSlot;
  }
  return byVisualSlot;
}

FirstPersonRig::Parts FirstPersonRig::FindAuthoredParts(int visualSlot) const {
  if (!_usingSceneAuthoredWeaponRig) return {};

  const AuthoredHandRigSlot& names = AuthoredHandRigSlots[visualSlot];
  // An empty name gives null, so a paw never has a muzzle here and the drone never has a socket.
  // The later steps tell the two apart by that.
  const auto find = [this](std::string_view name) {
    return name.empty() ? nullptr : _weaponRoot->FindDescendant(name);
  };
  const Parts parts{find(names.Arm), find(names.Wrist), find(names.Socket), find(names.Muzzle)};
  // A missing wrist is acceptable, since the anchor can turn instead. Without an arm or a place
  // for the gun, the slot falls back to an anchor that an earlier refresh may have made.
  if (parts.arm && (names.CarriesGun() ? parts.socket : parts.muzzle)) return parts;
  return {.arm = _weaponRoot->Find(GeneratedAnchorName(visualSlot))};
}

/// Rids the slot of whatever the last refresh put there.
Node& FirstPersonRig::PrepareAnchor(int visualSlot, const Parts& parts) const {
  if (!parts.arm) return CreateGeneratedAnchor(*_weaponRoot, visualSlot);
  // A part with its own muzzle is the gun itself, so its children must stay. Otherwise only the
  // socket is emptied, or the whole arm if it is a generated anchor.
  if (!parts.muzzle) ClearChildren(parts.socket ? *parts.socket : *parts.arm);
  return *parts.arm;
}

void FirstPersonRig::RefreshSlot(int visualSlot, const WeaponSave* weapon) {
  const Parts parts = FindAuthoredParts(visualSlot);
  Node& anchor = PrepareAnchor(visualSlot, parts);
  anchor.SetActive(weapon != nullptr);
  // The mount keeps no anchor, so VisualSlotOf and the motion code pass over it.
  if (!weapon) return;

  WeaponMount& mount = _mounts[visualSlot];
  mount.anchor = anchor;
  mount.wrist = parts.wrist;
  if (parts.muzzle) {
    mount.muzzle = parts.muzzle;
    mount.holdsTarget = true;
  } else if (parts.socket) {
    mount.muzzle = BuildGun(*parts.socket, SoftLaunchContent::GetWeapon(*weapon));
  } else {
    mount.gunRig = anchor.CreateChild("AnimatedGunRig");
    mount.muzzle = BuildGun(*mount.gunRig, SoftLaunchContent::GetWeapon(*weapon));
    BuildFirstPersonHandVisual(anchor, visualSlot, _state.Progress().SelectedSkin);
  }
  // Comes last because it measures the anchor, wrist and muzzle chosen above.
  RegisterWeaponPresentation(mount);
}

void FirstPersonRig::ApplyAuthoredHandPalette() const {
  for (FirstPersonHandArtRig* hand : _weaponRoot->GetAllInChildren<FirstPersonHandArtRig>(Search::IncludeInactive)) {
    Dress(*hand, _state.Progress().SelectedSkin);
  }
}

}  // namespace cindervale::session
