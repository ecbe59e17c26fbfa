#pragma once

#include "session/aim/combat_state.h"
#include "session/aim/manual_aim.h"
#include "session/aim/target_selector.h"
#include "session/combat/firing.h"
#include "session/core/stage_binding.h"
#include "session/view/aim_reticles.h"
#include "session/view/attack_camera.h"
#include "session/view/first_person_rig.h"
#include "session/view/shot_launcher.h"
#include "session/view/weapon_motion.h"

namespace cindervale::session {

/// The player's side of a fight: the features that aim, fire and show it, wired together. Each uses only those listed
/// before it. Constructing them touches nothing of the scene.
struct Combat {
  explicit Combat(SessionState& state)
      : stage(state),
        manualAim(state, shared, stage),
        targets(state, shared, manualAim),
        camera(state, shared, targets, manualAim),
        rig(state, shared),
        motion(state, shared, rig, manualAim, camera),
        reticles(state, targets, manualAim, motion),
        launcher(state, rig),
        firing(state, shared, targets, manualAim, motion, launcher) {}
  Combat(const Combat&) = delete;
  Combat& operator=(const Combat&) = delete;

  CombatState shared;
  StageBinding stage;
  ManualAim manualAim;
  TargetSelector targets;
  AttackCamera camera;
  FirstPersonRig rig;
  WeaponMotion motion;
  AimReticles reticles;
  ShotLauncher launcher;
  Firing firing;
};

}  // namespace cindervale::session
