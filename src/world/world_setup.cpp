/*
 * Connects the world's component types to the engine and clears the static state that world
 * classes hold. Registration pairs a string with a C++ type, so it has to run before anything
 * looks a component up by name. The reset only forwards to the classes that own the state; it
 * holds none itself. The two lists are separate: a class may be in one, in both or in neither.
 */
#include "world/world_setup.h"

#include "engine/scene/template.h"
#include "world/art/enemy_art_rig.h"
#include "world/art/first_person_hand_art_rig.h"
#include "world/art/weapon_art_rig.h"
#include "world/art/world_art.h"
#include "world/art/world_health_bar_rig.h"
#include "world/atmosphere/curved_renderer_bounds_padding.h"
#include "world/atmosphere/drone_propeller_spinner.h"
#include "world/atmosphere/mobile_curve_fog_controller.h"
#include "world/audio/game_audio.h"
#include "world/battle_view/soft_launch_battle_view.h"
#include "world/effects/muzzle_sprite_effect.h"
#include "world/effects/world_bullet_impact_flash.h"
#include "world/effects/world_muzzle_flash.h"
#include "world/effects/world_shell_casing.h"
#include "world/enemies/enemy_actor.h"
#include "world/enemies/enemy_death_burst.h"
#include "world/projectiles/world_bullet_projectile.h"
#include "world/scenery/stage1_environment_streamer.h"

namespace cindervale::world {

void RegisterWorldComponents() {
  // Nothing ties the string to the type it stands beside. Renaming a class leaves its registered
  // name as it was, while editing the string changes the name that data files have to use.
  ComponentTypes::Add<Stage1EnvironmentStreamer>("Stage1EnvironmentStreamer");
  ComponentTypes::Add<CurvedRendererBoundsPadding>("CurvedRendererBoundsPadding");
  ComponentTypes::Add<DronePropellerSpinner>("DronePropellerSpinner");
  ComponentTypes::Add<EnemyArtRig>("EnemyArtRig");
  ComponentTypes::Add<FirstPersonHandArtRig>("FirstPersonHandArtRig");
  ComponentTypes::Add<MobileCurveFogController>("MobileCurveFogController");
  ComponentTypes::Add<MuzzleSpriteEffect>("MuzzleSpriteEffect");
  ComponentTypes::Add<SoftLaunchBattleView>("SoftLaunchBattleView");
  ComponentTypes::Add<WeaponArtRig>("WeaponArtRig");
  ComponentTypes::Add<WorldBulletProjectile>("WorldBulletProjectile");
  ComponentTypes::Add<WorldHealthBarRig>("WorldHealthBarRig");
  ComponentTypes::Add<WorldShellCasing>("WorldShellCasing");
}

void ResetWorldStatics() {
  // Nothing here discovers static state by itself, so a class that gains some that must not
  // outlive a start needs its own call in this function.
  GameAudio::ResetStatics();
  WorldArt::ResetStatics();
  EnemyActor::ResetWorldBarRegistry();
  EnemyDeathBurst::ResetStatics();
  WorldBulletProjectile::ResetBatchRegistry();
  WorldBulletImpactFlash::ResetBatchRegistry();
  WorldShellCasing::ResetBatchRegistry();
  WorldMuzzleFlash::ResetStatics();
}

}  // namespace cindervale::world
