#pragma once

#include <array>
#include <vector>

#include "engine/core/handle.h"
#include "session/layer.h"

namespace cindervale::world {
class EnemyActor;
}

namespace cindervale::session {

/// The equipment slots, in the order of `PlayerProgress::EquippedWeaponIds`. Manual aim uses the same numbers; the
/// rig's visual slots are ordered differently (see "session/view/first_person_rig.h").
inline constexpr int LeftHandSlot = 0;
inline constexpr int RightHandSlot = 1;
inline constexpr int DroneSlot = 2;
inline constexpr int WeaponSlotCount = 3;
inline constexpr int NoSlot = -1;

constexpr bool IsWeaponSlot(int slot) { return slot >= 0 && slot < WeaponSlotCount; }

template <class T>
using PerSlot = std::array<T, WeaponSlotCount>;

using TargetList = std::vector<Handle<EnemyActor>>;

/// The enemy that all automatic fire keeps to, and the short pause after it changes.
struct TargetLock {
  Handle<EnemyActor> committedTarget;
  /// In game time.
  double settleUntil = 0;
  ObjectId settleTargetId = 0;
};

/// What more than one combat feature writes or watches.
struct CombatState {
  TargetLock lock;
  /// Whether a shot is waiting for its gun to turn, by equipment slot.
  PerSlot<bool> weaponShotPending{};
  double attackCameraYaw = 0;
};

}  // namespace cindervale::session
