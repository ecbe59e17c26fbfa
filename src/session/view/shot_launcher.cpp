/*
 * Shows a shot in flight. Discharge makes the flash and the casing and gives the starting point,
 * from which either one round that carries a payload or a harmless set of rounds is launched. The
 * path depends first on the payload and only then on the weapon kind, so a shotgun shot with a
 * payload flies as a single round. DrawTracer stands apart and draws a brief line instead.
 */
#include "session/view/shot_launcher.h"

#include "content/soft_launch_content.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/node.h"
#include "session/core/session_state.h"
#include "session/view/first_person_rig.h"
#include "world/art/soft_launch_visual.h"
#include "world/audio/game_audio.h"
#include "world/audio/game_audio_service.h"
#include "world/battle_view/soft_launch_battle_view.h"
#include "world/effects/world_muzzle_flash.h"
#include "world/effects/world_shell_casing.h"
#include "world/enemies/enemy_actor.h"

namespace cindervale::session {
namespace {

/// In the camera's viewport, with its depth.
constexpr Vec3 StartWithoutMuzzle{0.5, 0.18, 1.1};

constexpr std::size_t LeastPellets = 5;
constexpr std::size_t PelletsPerHit = 2;
// Offsets along the world's x and y axes, added to the aim point. They reach a little further up
// than down.
constexpr Rect PelletSpread{{-0.35, -0.2}, {0.35, 0.25}};
constexpr double PelletSpeed = 34;
constexpr double ShownGrenadeSpeed = 23;
constexpr double ShownBulletSpeed = 39;

constexpr double TracerSeconds = 0.07;

void LaunchPellet(const Vec3& start, const Vec3& aimPoint, WeaponGrade grade) {
  const double x = Random::Range(PelletSpread.min.x, PelletSpread.max.x);
  const double y = Random::Range(PelletSpread.min.y, PelletSpread.max.y);
  WorldBulletProjectile::Launch(start, aimPoint + Vec3(x, y, 0), WeaponKind::Shotgun, PelletSpeed, grade);
}

// The parameters are taken by value because the routine resumes after its caller has returned,
// when a reference might no longer be valid.
Routine DestroyAfter(Handle<Node> node, double seconds) {
  co_await Seconds{seconds};
  node->Destroy();
}

}  // namespace

void CenterBlastOn(const EnemyActor& target, RoundPayload& payload) {
  if (!payload || payload->ExplosionRadius <= 0) return;
  payload->HasImpactGroundPoint = true;
  payload->ImpactGroundPoint = target.GroundPoint();
}

void ShotLauncher::SpawnWorldProjectilesAtPoint(int visualSlot, const Vec3& worldTarget, WeaponKind kind,
                                                const RoundPayload& payload, WeaponGrade grade) const {
  const Vec3 start = Discharge(visualSlot, kind, grade);
  if (payload) {
    LaunchDamagingRound(start, worldTarget, kind, payload, grade);
  } else if (kind == WeaponKind::Shotgun) {
    for (std::size_t i = 0; i < LeastPellets; ++i) LaunchPellet(start, worldTarget, grade);
  } else {
    const double speed = kind == WeaponKind::Explosive ? ShownGrenadeSpeed : ShownBulletSpeed;
    WorldBulletProjectile::Launch(start, worldTarget, kind, speed, grade);
  }
}

void ShotLauncher::SpawnWorldProjectiles(int visualSlot, const TargetList& hits, const EnemyActor& primary,
                                         WeaponKind kind, RoundPayload payload, WeaponGrade grade) const {
  // The payload is this call's own copy, so the ground point does not reach the caller's.
  CenterBlastOn(primary, payload);
  // Returning here also keeps Discharge to one call a shot, since SpawnWorldProjectilesAtPoint
  // makes its own. Past this point `hits` is not empty, which the modulo below relies on.
  if (payload || kind != WeaponKind::Shotgun || hits.empty()) {
    return SpawnWorldProjectilesAtPoint(visualSlot, primary.AimPoint(), kind, payload, grade);
  }

  const Vec3 start = Discharge(visualSlot, kind, grade);
  // One or two hits get 5 pellets, three get 6 and four get 8. They are dealt out in turn, so with
  // two hits the first gets 3 and the second 2.
  const std::size_t pellets = std::max(LeastPellets, PelletsPerHit * hits.size());
  for (std::size_t i = 0; i < pellets; ++i) LaunchPellet(start, hits[i % hits.size()]->AimPoint(), grade);
}

void ShotLauncher::LaunchDamagingRound(const Vec3& start, Vec3 aimPoint, WeaponKind kind, const RoundPayload& payload,
                                       WeaponGrade grade) {
  const GameBalanceRules& rules = SoftLaunchContent::Rules();
  if (kind != WeaponKind::Piercing) {
    return WorldBulletProjectile::Launch(start, aimPoint, kind, rules.ExplosiveProjectileSpeed, payload, grade);
  }

  // An aim point beyond the round's reach is pulled back to it, which leaves no distance for the
  // second leg.
  aimPoint = MoveTowards(start, aimPoint, rules.PiercingTravelDistance);
  const Vec3 level{aimPoint.x - start.x, 0, aimPoint.z - start.z};
  // A shot almost straight up or down has no level direction to normalize, so it goes on along the
  // world's forward axis.
  const Vec3 heading = LengthSquared(level) > 0.0001 ? Normalized(level) : AxisForward;
  // With a travel distance of 20, say, and an aim point 8 away, the round flies 12 more on the
  // level.
  const double rest = std::max(0.0, rules.PiercingTravelDistance - Length(aimPoint - start));
  WorldBulletProjectile::LaunchVia(start, aimPoint, aimPoint + heading * rest, kind, rules.PiercingProjectileSpeed,
                                   payload, grade);
}

void ShotLauncher::DrawTracer(const Node* muzzle, const Vec3& target, WeaponKind kind) {
  if (SoftLaunchBattleView* view = SoftLaunchBattleView::Instance()) return view->PlayShot(target, kind);
  if (!muzzle) return;

  const bool explosive = kind == WeaponKind::Explosive;
  const Color color = Color::Hex(explosive ? 0xFBBF24 : 0xDDF7FF);
  Node& tracer = Node::Create("Tracer");
  LineRenderer& line = tracer.Add<LineRenderer>();
  line.SetMaterial(SoftLaunchVisual::CreateMaterial(color, 0.9));
  line.start = {muzzle->Position(), explosive ? 0.11 : 0.035, color};
  line.end = {target, explosive ? 0.22 : 0.02, color.WithAlpha(0.1f)};
  // The line runs the routine that destroys its own node, so nothing else has to keep track of the
  // tracer.
  line.StartRoutine(DestroyAfter(tracer, TracerSeconds));
}

/// The flash and the casing. Answers where the rounds start.
Vec3 ShotLauncher::Discharge(int visualSlot, WeaponKind kind, WeaponGrade grade) const {
  Node* muzzle = IsWeaponSlot(visualSlot) ? _rig.Mounts()[visualSlot].muzzle.Get() : nullptr;
  const Vec3 start = muzzle ? muzzle->Position() : _state.Stage.MainCamera->ViewportToWorld(StartWithoutMuzzle);
  const EffectSurroundings around{
      .camera = _state.Stage.MainCamera, .audio = GameAudio::Service(), .random = &Random::Source()};
  WorldMuzzleFlash::Spawn(muzzle, start, kind, grade, around);
  WorldShellCasing::Eject(muzzle, start, visualSlot, kind, around);
  return start;
}

}  // namespace cindervale::session
