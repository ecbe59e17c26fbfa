/*
 * Keeps one aim record per weapon slot and drives it from the held pointers. Each frame
 * `UpdateManualAimInput` rebuilds the active flags, handles lifted pointers, shares the held ones
 * among the slots and picks targets. After the camera has moved, `RefreshManualAimWorldPoints`
 * carries the snapped points along with their enemies. A slot's `pendingShot` links this to the
 * firing code: it is set when a pointer lands or moves, keeps the slot active after the finger is
 * gone, and is cleared by `ConsumeManualAimRequest`.
 */
#include "session/aim/manual_aim.h"

#include <algorithm>

#include "content/shared/player_progress.h"
#include "engine/core/time.h"
#include "session/aim/aim_picking.h"
#include "session/aim/engagement.h"
#include "session/core/session_state.h"
#include "world/enemies/enemy_actor.h"

namespace cindervale::session {
namespace {

constexpr double ManualAimFeedbackHoldSeconds = 0.16;
/// A pointer that has strayed a tenth of a pixel has moved.
constexpr double MovedPixelsSquared = 0.01;

bool HasEquippedManualWeapon(const PlayerProgress& progress, int slot) {
  return progress.FindWeapon(progress.EquippedWeaponIds[slot]) != nullptr;
}

}  // namespace

void ManualAim::UpdateManualAimInput() {
  for (Slot& slot : _slots) {
    // Activity starts over from the unfired shots each frame; `ResolveManualAim` switches it on
    // again for slots that a pointer still holds.
    slot.active = slot.pendingShot;
    if (!slot.pendingShot && !slot.tracked) slot.enemy = nullptr;
  }

  if (IsForwardApproachActiveOrPending(_state)) return CancelManualAimForForwardApproach();
  if (!_state.Stage.MainCamera || !_state.Round.IsRunning()) return ResetManualAimPointerTracking();
  if (const IGameScreen* screen = _state.ScreenUi(); screen && screen->IsBlockingPopupOpen()) {
    // Resetting alone would not be enough: a finger still down when the popup closes would be
    // admitted again and would fire.
    _pointers.BlockCurrentPointersByUi();
    return ResetManualAimPointerTracking();
  }

  _pointers.CollectManualPointers();
  // Lifted pointers go first, so that their slots are no longer tracked when the remaining ones
  // are shared out.
  for (const int pointerId : _pointers.Released()) ReleaseManualAimPointer(pointerId);
  if (_pointers.Held().empty()) return;

  // Holding a finger drops the automatic target, so automatic fire has to choose afresh
  // afterwards.
  _combat.lock = {};
  ShareOutPointers();
  RefreshManualAimFeedback();
}

void ManualAim::RefreshManualAimWorldPoints() {
  for (Slot& slot : _slots) {
    if (slot.active) RefreshManualAimWorldPoint(slot);
  }
}

void ManualAim::CancelManualAimForForwardApproach() {
  _pointers.BlockCurrentPointersUntilForwardApproachRelease();
  ResetManualAimPointerTracking();
}

bool ManualAim::HasManualAim() const { return std::ranges::any_of(_slots, &Slot::active); }

std::optional<ManualTarget> ManualAim::TryGetManualAim(int slot) const {
  if (!HasManualAimForSlot(slot)) return std::nullopt;

  EnemyActor* enemy = _slots[slot].enemy.Get();
  // The point is still returned when the enemy no longer counts, so a pending shot keeps somewhere
  // to go.
  return ManualTarget{_slots[slot].point, IsLiveTarget(_state, enemy) ? enemy : nullptr};
}

void ManualAim::ConsumeManualAimRequest(int slot) {
  if (!IsWeaponSlot(slot)) return;
  // `active` stays as it is until the next input update. The feedback is renewed now, so the
  // crosshair lingers from the moment of the shot.
  _slots[slot].pendingShot = false;
  RefreshManualAimFeedback();
}

template <class T>
std::optional<T> ManualAim::FocusOf(T Slot::*member) const {
  const Slot& left = _slots[LeftHandSlot];
  const Slot& right = _slots[RightHandSlot];
  // Hands at screen x 200 and 600 give 400. Otherwise the first active slot decides, in the order
  // left, right, drone.
  if (left.active && right.active) return (left.*member + right.*member) * 0.5;

  for (const Slot& slot : _slots) {
    if (slot.active) return slot.*member;
  }
  return std::nullopt;
}

std::optional<Vec3> ManualAim::TryGetManualCameraFocus() const { return FocusOf(&Slot::point); }

std::optional<Vec2> ManualAim::TryGetManualInputScreenPosition() const { return FocusOf(&Slot::screenPosition); }

std::optional<Vec2> ManualAim::TryGetManualAimScreenPosition() const {
  if (const auto held = TryGetManualInputScreenPosition()) return held;

  // Unscaled time lets the crosshair fade out on schedule even while game time is slowed or
  // stopped.
  const bool lingers = _manualAimFeedbackUntil > 0 && Time::UnscaledNow() <= _manualAimFeedbackUntil;
  return lingers ? std::optional(_manualAimFeedbackScreenPosition) : std::nullopt;
}

bool ManualAim::IsWithinManualWeaponRange(const Vec3& worldPosition) const {
  return EngagementWindow{_state.PlayerDepth()}.Contains(worldPosition.z);
}

void ManualAim::ShareOutPointers() {
  const std::span<const ManualPointer> held = _pointers.Held();
  const ManualPointer& first = held.front();
  if (held.size() == 1) {
    for (int slot = 0; slot < WeaponSlotCount; ++slot) ResolveManualAim(first, slot);
    return;
  }

  ResolveManualAim(first, first.Slot);
  // The second pointer takes the right hand when the first has the left, and the left hand
  // otherwise; its own assigned slot is not consulted.
  ResolveManualAim(held[1], first.Slot == LeftHandSlot ? RightHandSlot : LeftHandSlot);

  const std::span<const ManualPointer> spare = held.subspan(2);
  const auto forDrone = std::ranges::find(spare, DroneSlot, &ManualPointer::Slot);
  // Without a further pointer assigned to the drone, the first one steers the drone as well as its
  // hand.
  ResolveManualAim(forDrone != spare.end() ? *forDrone : first, DroneSlot);
}

void ManualAim::ResolveManualAim(const ManualPointer& pointer, int slotIndex) {
  Slot& slot = _slots[slotIndex];
  const bool newPointer = !slot.tracked || slot.pointerId != pointer.Id;
  // Must be compared before the stored position is overwritten below, or no movement would ever
  // show.
  const bool moved =
      pointer.Retarget || LengthSquared(pointer.ScreenPosition - slot.screenPosition) > MovedPixelsSquared;

  slot.screenPosition = pointer.ScreenPosition;
  slot.pointerId = pointer.Id;
  slot.active = slot.tracked = true;
  // A resting finger keeps the enemy it picked and follows it, instead of picking again whenever
  // another body passes beneath.
  if (!newPointer && !moved) return RefreshManualAimWorldPoint(slot);

  CaptureManualAimWorldAnchor(slot);
  // Each new landing or movement asks for one more shot, but an empty slot must not ask, since its
  // request would keep the slot active with no gun to fire it.
  slot.pendingShot = HasEquippedManualWeapon(_state.Progress(), slotIndex);
}

void ManualAim::CaptureManualAimWorldAnchor(Slot& slot) const {
  slot.enemy = FindManualAimEnemy(_state, slot.screenPosition);
  slot.point = ResolveManualWorldPoint(_state, _stage, slot.enemy.Get(), slot.screenPosition);
  // Keeping the offset lets the aim stay on the touched part of the body as the enemy moves.
  slot.enemyOffset = slot.enemy ? slot.point - slot.enemy->AimPoint() : Vec3{};
}

// A lost enemy leaves the point where it last was. One in range carries the point along. One that
// is alive but out of range is let go, and the point is found again from the ground or the sky
// under the finger.
void ManualAim::RefreshManualAimWorldPoint(Slot& slot) const {
  if (!IsLiveTarget(_state, slot.enemy.Get())) {
    slot.enemy = nullptr;
  } else if (IsWithinManualWeaponRange(PositionOf(*slot.enemy))) {
    slot.point = slot.enemy->AimPoint() + slot.enemyOffset;
  } else {
    slot.enemy = nullptr;
    slot.point = ResolveManualWorldPoint(_state, _stage, nullptr, slot.screenPosition);
  }
}

void ManualAim::ReleaseManualAimPointer(int pointerId) {
  for (Slot& slot : _slots) {
    if (!slot.tracked || slot.pointerId != pointerId) continue;
    slot.tracked = false;
    // An unfired shot still needs its enemy, so only a slot with nothing pending lets go at once.
    if (!slot.pendingShot) slot.enemy = nullptr;
  }
}

void ManualAim::ResetManualAimPointerTracking() {
  _pointers.ForgetSlots();
  // This also discards shots that were asked for but not fired. Blocked pointers stay blocked,
  // since `ForgetSlots` does not touch those sets.
  _slots = {};
  _manualAimFeedbackUntil = 0;
}

void ManualAim::RefreshManualAimFeedback() {
  const auto position = TryGetManualInputScreenPosition();
  // With no active slot the previous hold simply runs out instead of being extended.
  if (!position) return;
  _manualAimFeedbackScreenPosition = *position;
  _manualAimFeedbackUntil = Time::UnscaledNow() + ManualAimFeedbackHoldSeconds;
}

}  // namespace cindervale::session
