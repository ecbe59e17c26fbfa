/*
 * Runs each slot's fire cycle and carries a shot from request to hit. UpdateFiring counts the
 * timers down and calls FireWeapon, which tries the shot at once and parks it for
 * AdvanceWaitingShots if the gun is not yet on target. Both go through FireWeaponAfterAim, which
 * chooses a target, waits for the aim and fires. The weaponShotPending flag keeps a slot to one
 * shot at a time, and the slot's two target buffers belong to that shot. A round leaves the
 * magazine when the shot does, so one that is given up costs none.
 */
#include "session/combat/firing.h"

#include "content/shared/player_progress.h"
#include "content/soft_launch_content.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "session/aim/engagement.h"
#include "session/aim/target_selector.h"
#include "session/combat/hit_sets.h"
#include "session/core/session_events.h"
#include "session/core/session_state.h"
#include "session/record/weapon_stats.h"
#include "session/view/shot_launcher.h"
#include "session/view/weapon_motion.h"
#include "world/audio/game_audio.h"
#include "world/audio/game_audio_service.h"
#include "world/enemies/enemy_actor.h"

namespace cindervale::session {
namespace {

/// The pause after the automatic target changes.
constexpr double WeaponAimSettleSeconds = 0.03;

/// Nothing for the kinds that hurt at the moment of firing.
RoundPayload BuildRoundDamagePayload(const SessionState& state, WeaponKind kind, const ShotDamage& damage) {
  // Explosive and piercing rounds carry their damage with them. For the other kinds the empty
  // payload tells the caller to deal it at once.
  const bool explosive = kind == WeaponKind::Explosive;
  if (!explosive && kind != WeaponKind::Piercing) return std::nullopt;

  const GameBalanceRules& rules = SoftLaunchContent::Rules();
  return WorldBulletProjectile::DamagePayload{
      .Damage = damage.amount,
      .Critical = damage.critical,
      .ContactRadius = explosive ? rules.ExplosiveContactRadius : rules.PiercingContactRadius,
      .ExplosionRadius = explosive ? rules.ExplosiveHitRadius : 0,
      .Enemies = state.Enemies,
      .Audio = GameAudio::Service(),
  };
}

}  // namespace

const WeaponDefinition& Firing::Shot::Weapon() const { return SoftLaunchContent::GetWeapon(weaponId); }

void Firing::UpdateFiring(double delta) {
  if (!IsStandingToFight(_state)) return;

  const bool inRange = _targets.HasEnemyInRange();
  for (int slot = 0; slot < WeaponSlotCount; ++slot) {
    if (inRange || _manualAim.HasManualAimForSlot(slot)) UpdateSlot(slot, delta);
  }
}

void Firing::UpdateSlot(int slot, double delta) {
  const PlayerProgress& progress = _state.Progress();
  const WeaponSave* save = progress.FindWeapon(progress.EquippedWeaponIds[slot]);
  Cycle& cycle = _cycles[slot];
  if (!save) {
    // With the id forgotten, the same weapon counts as new when it is put back, and starts with a
    // full magazine.
    cycle.loadedWeaponInstanceId = 0;
    return;
  }

  const WeaponDefinition& weapon = SoftLaunchContent::GetWeapon(*save);
  const int level = save->UpgradeLevel;
  // The fields not given here go back to 0, so a swapped weapon has neither cooldown nor reload
  // left to run.
  if (cycle.loadedWeaponInstanceId != save->InstanceId) cycle = {save->InstanceId, weapon.MagazineAtLevel(level)};

  if (cycle.reloadTimer > 0) {
    // Clamping to exactly 0 lets the next line see the end. A timer of 0.05 and a step of 0.1 fill
    // the magazine now, but the first shot has to wait for a later update.
    cycle.reloadTimer = std::max(0.0, cycle.reloadTimer - delta);
    if (cycle.reloadTimer == 0) cycle.magazineRemaining = weapon.MagazineAtLevel(level);
    return;
  }

  // Counts on while a shot is pending: with an interval of 0.5 and 0.2 spent aiming, 0.3 is left
  // when the shot leaves.
  cycle.cooldown -= delta;
  if (cycle.cooldown > 0 || _combat.weaponShotPending[slot]) return;

  if (cycle.magazineRemaining < 1) {
    cycle.reloadTimer = weapon.ReloadTime;
    GameAudio::Play(Sfx::Reload);
  } else {
    cycle.cooldown = ShotInterval(progress, weapon, level);
    FireWeapon(slot, weapon, level);
  }
}

void Firing::FireWeapon(int slot, const WeaponDefinition& weapon, int upgradeLevel) {
  if (!IsWeaponSlot(slot) || _combat.weaponShotPending[slot]) return;

  _combat.weaponShotPending[slot] = true;
  Shot shot{slot, weapon.Id, upgradeLevel, Time::Frame()};
  if (FireWeaponAfterAim(shot, Step::Choose)) return;

  if (!_waitingShotsRoutine.IsRunning()) {
    // Shots left over from a routine that was stopped must not fire in the new one.
    _waitingShots.clear();
    _waitingShotsRoutine = _state.Host.StartRoutine(AdvanceWaitingShots());
  }
  _waitingShots.push_back(shot);
}

// Expects the session's routines to have been stopped. The waiting shots are not removed here, and
// a routine still running would go on with them.
void Firing::CancelPendingWeaponShots() {
  _combat.weaponShotPending = {};
  _combat.lock = {};
  for (int visualSlot = 0; visualSlot < WeaponSlotCount; ++visualSlot) _motion.CancelWeaponAim(visualSlot);
}

Routine Firing::AdvanceWaitingShots() {
  while (true) {
    co_await NextFrame{};
    for (std::size_t i = 0; i < _waitingShots.size();) {
      Shot& shot = _waitingShots[i];
      // A new shot has had its try in the frame of its request, so one asked for in frame 120 is
      // next tried in 121.
      if (shot.requestFrame < Time::Frame() && FireWeaponAfterAim(shot, Step::Aim)) {
        // The following shot slides into index i, so i must not advance.
        _waitingShots.erase(_waitingShots.begin() + static_cast<std::ptrdiff_t>(i));
      } else {
        ++i;
      }
    }
  }
}

/// Takes the shot as far as it can go in this frame. True when it is over, fired or not.
bool Firing::FireWeaponAfterAim(Shot& shot, Step step) {
  // Asked on every try, since the fight can end while a shot waits.
  if (!IsStandingToFight(_state)) step = Step::GiveUp;
  try {
    // Choosing and aiming follow each other within the frame, so a shot that loses its target can
    // turn to another without waiting for the next one.
    while (step == Step::Choose || step == Step::Aim) {
      step = step == Step::Choose ? ChooseTarget(shot) : shot.manual ? StepManualShot(shot) : StepAutomaticShot(shot);
    }
  } catch (...) {
    // A listener that fails must not leave this slot, or the others that share the routine, jammed.
    Log::Exception(std::current_exception());
    step = Step::GiveUp;
  }
  // A waiting shot keeps its pending flag and its buffers for the next try.
  if (step == Step::Wait) return false;

  if (step == Step::GiveUp) _motion.CancelWeaponAim(shot.visualSlot);
  _shotTargetCandidateBuffers[shot.slot].clear();
  _shotHitTargetBuffers[shot.slot].clear();
  _combat.weaponShotPending[shot.slot] = false;
  return true;
}

Firing::Step Firing::ChooseTarget(Shot& shot) {
  shot.manual = _manualAim.TryGetManualAim(shot.slot);
  if (shot.manual) {
    TurnToward(shot, shot.manual->point, true);
    return Step::Aim;
  }

  const TargetList& candidates = _targets.FillAutomaticTargetsByThreat(_shotTargetCandidateBuffers[shot.slot]);
  if (candidates.empty()) return Step::GiveUp;

  TargetLock& lock = _combat.lock;
  lock.committedTarget = shot.primary = candidates.front();
  CollectAutomaticHitTargets(_state.Progress(), shot.Weapon(), candidates, _shotHitTargetBuffers[shot.slot]);
  TurnToward(shot, shot.primary->AimPoint(), false);
  // The slots share this lock. If the target changes at 12.00, automatic shots hold until 12.03,
  // and a second slot that picks the same enemy at 12.01 does not extend that.
  if (lock.settleTargetId != shot.primary->Id()) {
    lock.settleTargetId = shot.primary->Id();
    lock.settleUntil = Time::Now() + WeaponAimSettleSeconds;
  }
  return Step::Aim;
}

void Firing::TurnToward(Shot& shot, const Vec3& point, bool immediate) {
  if (shot.visualSlot == NoSlot) {
    shot.visualSlot = _motion.BeginWeaponAim(shot.slot, point, immediate);
  } else {
    _motion.AimWeaponPresentation(shot.visualSlot, point, immediate);
  }
}

Firing::Step Firing::StepManualShot(Shot& shot) {
  // Read before the aim is moved below, so it tells of the aim as the last frame left it.
  const bool ready = _motion.IsWeaponAimReady(shot.visualSlot);
  // Once the finger has gone, the shot keeps the last point it saw.
  if (const auto held = _manualAim.TryGetManualAim(shot.slot)) {
    shot.manual = held;
    _motion.AimWeaponPresentation(shot.visualSlot, held->point, true);
  }
  if (!ready) return Step::Wait;

  FireManually(shot);
  return Step::Fired;
}

Firing::Step Firing::StepAutomaticShot(Shot& shot) {
  // A manual aim that starts meanwhile takes the shot over, because ChooseTarget asks for one
  // first.
  if (_manualAim.HasManualAimForSlot(shot.slot) || !IsLiveTarget(_state, shot.primary.Get())) return Step::Choose;
  if (Time::Now() < _combat.lock.settleUntil || !_motion.IsWeaponAimReady(shot.visualSlot)) return Step::Wait;

  TargetList& hits = _shotHitTargetBuffers[shot.slot];
  // The hits were gathered when the target was chosen, and some may have died while the gun
  // turned.
  std::erase_if(hits, [this](const Handle<EnemyActor>& hit) { return !IsLiveTarget(_state, hit.Get()); });
  if (hits.empty()) return Step::Choose;

  FireAutomatically(shot);
  return Step::Fired;
}

void Firing::FireManually(const Shot& shot) {
  const WeaponDefinition& weapon = shot.Weapon();
  const Vec3& point = shot.manual->point;
  // When the enemy has died, the shot still goes to the held point.
  EnemyActor* enemy = IsLiveTarget(_state, shot.manual->enemy.Get()) ? shot.manual->enemy.Get() : nullptr;
  CollectManualHitTargets(_state, weapon, point, enemy, _shotTargetCandidateBuffers[shot.slot],
                          _shotHitTargetBuffers[shot.slot]);

  const ShotDamage damage = RollShotDamage(_state.Progress(), weapon, shot.upgradeLevel);
  RoundPayload payload = BuildRoundDamagePayload(_state, weapon.Kind, damage);
  if (enemy) CenterBlastOn(*enemy, payload);

  CommitFiredRound(shot);
  _launcher.SpawnWorldProjectilesAtPoint(shot.visualSlot, point, weapon.Kind, payload, weapon.Grade);
  // Used up only here, so a shot that is given up leaves the request standing.
  _manualAim.ConsumeManualAimRequest(shot.slot);
  AnnounceShot(shot);
  if (!payload) DamageHits(shot.slot, damage);
}

void Firing::FireAutomatically(const Shot& shot) {
  const WeaponDefinition& weapon = shot.Weapon();
  const ShotDamage damage = RollShotDamage(_state.Progress(), weapon, shot.upgradeLevel);
  const RoundPayload payload = BuildRoundDamagePayload(_state, weapon.Kind, damage);

  CommitFiredRound(shot);
  _launcher.SpawnWorldProjectiles(shot.visualSlot, _shotHitTargetBuffers[shot.slot], *shot.primary, weapon.Kind,
                                  payload, weapon.Grade);
  AnnounceShot(shot);
  if (!payload) DamageHits(shot.slot, damage);
}

void Firing::CommitFiredRound(const Shot& shot) {
  int& magazine = _cycles[shot.slot].magazineRemaining;
  // FireWeapon does not look at the magazine, so a shot can leave with 0 rounds and must not take
  // the count to -1.
  magazine = std::max(0, magazine - 1);
  _motion.TriggerWeaponPresentation(shot.visualSlot);
}

void Firing::AnnounceShot(const Shot& shot) {
  GameAudio::PlayFire(shot.Weapon().Kind, shot.Weapon().Grade, shot.slot == DroneSlot);
  _state.Events.FireFeedback.Raise();
}

void Firing::DamageHits(int slot, const ShotDamage& damage) {
  for (const Handle<EnemyActor>& hit : _shotHitTargetBuffers[slot]) {
    // Checked for each hit, because the listeners of FireFeedback and the hits before it have run
    // since the list was made.
    if (IsLiveTarget(_state, hit.Get())) hit->TakeDamage(damage.amount, damage.critical);
  }
}

}  // namespace cindervale::session
