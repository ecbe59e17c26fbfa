#pragma once

#include <optional>

#include "session/aim/combat_state.h"
#include "session/aim/manual_pointers.h"

namespace cindervale::session {

class StageBinding;
struct SessionState;

/// Where the player points a gun.
struct ManualTarget {
  Vec3 point{};
  /// The enemy that the point has snapped onto, if any.
  Handle<EnemyActor> enemy;
};

/// Lets the player take over the guns by holding the battle area. One finger aims all three; more fingers share them
/// out. A slot stays active after its finger is lifted until it has fired once, so that a quick tap is never lost.
class ManualAim {
 public:
  ManualAim(const SessionState& state, CombatState& combat, const StageBinding& stage)
      : _state(state), _combat(combat), _stage(stage) {}

  /// Once a frame, before the round logic.
  void UpdateManualAimInput();
  /// Once a frame, after the camera has moved: snapped points follow their enemies.
  void RefreshManualAimWorldPoints();
  /// Pointers that are held now must be lifted before they aim again.
  void CancelManualAimForForwardApproach();

  bool HasManualAim() const;
  bool HasManualAimForSlot(int slot) const { return IsWeaponSlot(slot) && _slots[slot].active; }
  /// Nothing for a slot that aims automatically. An enemy that has died or left is not reported.
  std::optional<ManualTarget> TryGetManualAim(int slot) const;
  /// The slot has fired the shot that was asked for.
  void ConsumeManualAimRequest(int slot);

  /// Between the two hands' points; the drone's counts only when neither hand is held.
  std::optional<Vec3> TryGetManualCameraFocus() const;
  /// Where to draw the crosshair. It lingers for a moment after the last finger is lifted.
  std::optional<Vec2> TryGetManualAimScreenPosition() const;
  bool IsWithinManualWeaponRange(const Vec3& worldPosition) const;

 private:
  struct Slot {
    bool active = false;
    /// A held pointer drives the slot.
    bool tracked = false;
    bool pendingShot = false;
    int pointerId = 0;
    Vec2 screenPosition{};
    Vec3 point{};
    Handle<EnemyActor> enemy;
    /// From the enemy's aim point to the spot that was touched.
    Vec3 enemyOffset{};
  };

  void ShareOutPointers();
  void ResolveManualAim(const ManualPointer& pointer, int slotIndex);
  void CaptureManualAimWorldAnchor(Slot& slot) const;
  void RefreshManualAimWorldPoint(Slot& slot) const;
  void ReleaseManualAimPointer(int pointerId);
  void ResetManualAimPointerTracking();
  void RefreshManualAimFeedback();
  std::optional<Vec2> TryGetManualInputScreenPosition() const;
  template <class T>
  std::optional<T> FocusOf(T Slot::*member) const;

  const SessionState& _state;
  CombatState& _combat;
  const StageBinding& _stage;

  ManualPointers _pointers;
  PerSlot<Slot> _slots{};
  Vec2 _manualAimFeedbackScreenPosition{};
  /// In unscaled time; 0 when nothing lingers.
  double _manualAimFeedbackUntil = 0;
};

}  // namespace cindervale::session
