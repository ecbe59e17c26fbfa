#pragma once

#include <map>
#include <set>
#include <span>
#include <vector>

#include "engine/input/input.h"
#include "session/aim/combat_state.h"

namespace cindervale::session {

/// A finger, or the mouse, that is allowed to aim.
struct ManualPointer {
  int Id = 0;
  Vec2 ScreenPosition{};
  /// It landed or is moving, so its slot takes a fresh aim point.
  bool Retarget = false;
  /// The equipment slot it was given when it landed.
  int Slot = LeftHandSlot;
};

/// Sorts the frame's pointers into those that aim and those that are refused, and gives each of the former a slot. A
/// refused pointer stays refused until it is lifted. The mouse counts only while no finger is on the screen.
class ManualPointers {
 public:
  /// Reads this frame's input. A pointer that lands on the screen UI is refused.
  void CollectManualPointers();
  /// In the order they landed.
  std::span<const ManualPointer> Held() const { return _manualPointers; }
  /// The ids of the pointers that the last collection found lifted.
  std::span<const int> Released() const { return _released; }

  void BlockCurrentPointersByUi();
  void BlockCurrentPointersUntilForwardApproachRelease();
  /// Takes every pointer's slot away.
  void ForgetSlots();

 private:
  void CollectTouch(const Pointer& touch);
  void CollectMouse(const Pointer* mouse);
  void Admit(const Pointer& pointer, bool retarget);
  void Release(int pointerId);
  void Forget(int pointerId);
  void AssignManualPointerSlot(const Pointer& pointer);

  std::vector<ManualPointer> _manualPointers;
  std::vector<int> _released;
  std::map<int, int> _manualPointerSlots;
  std::set<int> _manualUiBlockedPointers;
  std::set<int> _manualApproachBlockedPointers;
};

}  // namespace cindervale::session
