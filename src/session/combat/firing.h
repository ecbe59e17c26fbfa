#pragma once

#include "engine/scene/routine.h"
#include "session/aim/combat_state.h"
#include "session/aim/manual_aim.h"

namespace cindervale::content {
struct WeaponDefinition;
}

namespace cindervale::session {

class ShotLauncher;
class TargetSelector;
class WeaponMotion;
struct SessionState;
struct ShotDamage;

/// The fire cycle of the three equipment slots: cooldown, magazine and reload, and for each shot the short wait in
/// which the gun turns onto its target. Stopping the session's routines drops the shots that are waiting.
class Firing {
 public:
  Firing(SessionState& state, CombatState& combat, const TargetSelector& targets, ManualAim& manualAim,
         WeaponMotion& motion, const ShotLauncher& launcher)
      : _state(state),
        _combat(combat),
        _targets(targets),
        _manualAim(manualAim),
        _motion(motion),
        _launcher(launcher) {}

  /// `delta` is the round's step time. A slot's timers stand still while it has nothing to shoot at.
  void UpdateFiring(double delta);
  /// Asks for a shot, which leaves as soon as the gun is on target. Nothing while the slot's last one is waiting.
  void FireWeapon(int slot, const WeaponDefinition& weapon, int upgradeLevel);
  /// Frees the slots of shots that were dropped, and drops the target lock.
  void CancelPendingWeaponShots();
  /// Every slot starts afresh with a full magazine at its next update.
  void ResetWeaponRuntimeState() { _cycles = {}; }

 private:
  struct Cycle {
    /// 0 for none.
    int loadedWeaponInstanceId = 0;
    int magazineRemaining = 0;
    double cooldown = 0;
    /// Above 0 while reloading.
    double reloadTimer = 0;
  };

  /// One shot, from its request until it leaves the barrel. It holds ids and handles only, since the player may swap
  /// or merge the weapon meanwhile.
  struct Shot {
    int slot;
    int weaponId;
    int upgradeLevel;
    std::int64_t requestFrame;
    int visualSlot = NoSlot;
    Handle<EnemyActor> primary{};
    /// Set for a shot at a point that the player holds or has tapped.
    std::optional<ManualTarget> manual{};

    const WeaponDefinition& Weapon() const;
  };

  enum class Step : int { Choose, Aim, Wait, Fired, GiveUp };

  void UpdateSlot(int slot, double delta);
  Routine AdvanceWaitingShots();
  bool FireWeaponAfterAim(Shot& shot, Step step);
  Step ChooseTarget(Shot& shot);
  void TurnToward(Shot& shot, const Vec3& point, bool immediate);
  Step StepManualShot(Shot& shot);
  Step StepAutomaticShot(Shot& shot);
  void FireManually(const Shot& shot);
  void FireAutomatically(const Shot& shot);
  void CommitFiredRound(const Shot& shot);
  void AnnounceShot(const Shot& shot);
  void DamageHits(int slot, const ShotDamage& damage);

  SessionState& _state;
  CombatState& _combat;
  const TargetSelector& _targets;
  ManualAim& _manualAim;
  WeaponMotion& _motion;
  const ShotLauncher& _launcher;

  PerSlot<Cycle> _cycles{};
  /// One routine serves them all, so that a shot allocates nothing.
  std::vector<Shot> _waitingShots;
  RoutineId _waitingShotsRoutine;
  PerSlot<TargetList> _shotTargetCandidateBuffers;
  PerSlot<TargetList> _shotHitTargetBuffers;
};

}  // namespace cindervale::session
