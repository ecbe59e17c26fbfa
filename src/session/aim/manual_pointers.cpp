/*
 * Turns the raw input pointers into the ones that may aim, each with a weapon slot that it keeps
 * until it is lifted or the slots are forgotten. `CollectManualPointers` rebuilds the held and
 * released lists on every call, while slots and blocks persist between calls, keyed by pointer id.
 * A pointer can be blocked by the interface or by the player's advance, and either block lasts
 * until its lifting is noticed.
 */
#include "session/aim/manual_pointers.h"

#include <algorithm>

#include "engine/canvas/canvases.h"
#include "engine/canvas/event_router.h"
#include "engine/core/application.h"

namespace cindervale::session {
namespace {

constexpr PerSlot<int> ManualSlotOrderLeftFirst{LeftHandSlot, RightHandSlot, DroneSlot};
constexpr PerSlot<int> ManualSlotOrderRightFirst{RightHandSlot, LeftHandSlot, DroneSlot};

bool IsMouse(const Pointer& pointer) { return pointer.id == Pointer::MouseId; }

/// Null while its button is up.
const Pointer* HeldMouse() {
  const auto mouse = std::ranges::find_if(Input::Pointers(), IsMouse);
  return mouse != Input::Pointers().end() && mouse->IsHeld() ? &*mouse : nullptr;
}

bool IsManualPointerBlockedByUi(const Vec2& screenPoint) {
  // Without a current event router nothing counts as interface, and the whole screen can aim.
  return EventRouter::Current() && Canvases::HitAt(screenPoint);
}

}  // namespace

void ManualPointers::CollectManualPointers() {
  _manualPointers.clear();
  _released.clear();

  // Any touch takes precedence over the mouse. An empty list also passes this test, so the mouse
  // is then reported as released.
  if (std::ranges::all_of(Input::Pointers(), IsMouse)) return CollectMouse(HeldMouse());
  for (const Pointer& pointer : Input::Pointers()) {
    if (!IsMouse(pointer)) CollectTouch(pointer);
  }
}

void ManualPointers::BlockCurrentPointersByUi() {
  for (const Pointer& pointer : Input::Pointers()) {
    if (pointer.IsHeld()) _manualUiBlockedPointers.insert(pointer.id);
  }
}

void ManualPointers::BlockCurrentPointersUntilForwardApproachRelease() {
  // The mouse may be missing from the list, in which case the loop below could not lift its block.
  if (!HeldMouse()) _manualApproachBlockedPointers.erase(Pointer::MouseId);
  for (const Pointer& pointer : Input::Pointers()) {
    if (pointer.IsHeld()) {
      _manualApproachBlockedPointers.insert(pointer.id);
    } else {
      // No pointers are collected during an approach, so a finger lifted meanwhile has to be
      // unblocked here; otherwise its id would still be blocked at the next touch.
      _manualApproachBlockedPointers.erase(pointer.id);
    }
  }
}

void ManualPointers::ForgetSlots() {
  _manualPointers.clear();
  // The blocks are kept on purpose: callers block the held pointers just before this, and clearing
  // them would let those pointers aim again.
  _manualPointerSlots.clear();
}

void ManualPointers::CollectTouch(const Pointer& touch) {
  if (!touch.IsHeld()) return Release(touch.id);

  // Ids are reused, and the lifting of the last finger with this one may have gone unseen.
  if (touch.phase == PointerPhase::Began) Forget(touch.id);
  Admit(touch, touch.phase != PointerPhase::Stationary);
}

void ManualPointers::CollectMouse(const Pointer* mouse) {
  if (!mouse) return Release(Pointer::MouseId);
  // Dragging the mouse does not set the flag; `ManualAim` notices the drag by comparing positions.
  Admit(*mouse, mouse->phase == PointerPhase::Began);
}

void ManualPointers::Admit(const Pointer& pointer, bool retarget) {
  if (_manualUiBlockedPointers.contains(pointer.id) || _manualApproachBlockedPointers.contains(pointer.id)) return;

  // The interface is tested only when a pointer has no slot yet, so a finger that began on the
  // battle area may slide across a button and keep aiming.
  if (!_manualPointerSlots.contains(pointer.id)) {
    if (IsManualPointerBlockedByUi(pointer.position)) {
      _manualUiBlockedPointers.insert(pointer.id);
      return;
    }
    AssignManualPointerSlot(pointer);
  }
  _manualPointers.push_back({pointer.id, pointer.position, retarget, _manualPointerSlots.at(pointer.id)});
}

void ManualPointers::Release(int pointerId) {
  // Lifting clears both blocks and the slot, so the next press with the same id starts afresh.
  Forget(pointerId);
  _released.push_back(pointerId);
}

void ManualPointers::Forget(int pointerId) {
  _manualUiBlockedPointers.erase(pointerId);
  _manualApproachBlockedPointers.erase(pointerId);
  _manualPointerSlots.erase(pointerId);
}

void ManualPointers::AssignManualPointerSlot(const Pointer& pointer) {
  PerSlot<bool> taken{};
  for (const auto& [id, slot] : _manualPointerSlots) taken[slot] = true;

  const bool onLeftHalf = pointer.position.x < Screen::Current().width * 0.5;
  const PerSlot<int>& order = onLeftHalf ? ManualSlotOrderLeftFirst : ManualSlotOrderRightFirst;
  const auto free = std::ranges::find_if(order, [&](int slot) { return !taken[slot]; });
  // With both hands taken, a third finger gets the drone on either half. A fourth finds nothing
  // free and shares the hand of its own side.
  _manualPointerSlots[pointer.id] = free != order.end() ? *free : order.front();
}

}  // namespace cindervale::session
