/*
 * Launches, flies and recycles rounds. A launch resolves the art, takes an idle round from the
 * pool for its kind and grade or creates one, then resets and dresses it. OnUpdate moves it along
 * its path, deals damage over the stretch just covered, and at the end shows an impact and returns
 * it to the pool. Paths and hit tests use unbent points, and the bend is applied just when the
 * node is placed. Pools, templates and fallback materials sit in one state shared by the rounds.
 */
#include "world/projectiles/world_bullet_projectile.h"

#include <array>

#include "content/soft_launch_content.h"
#include "engine/core/time.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "world/art/soft_launch_visual.h"
#include "world/art/weapon_grade_effect_materials.h"
#include "world/art/world_art.h"
#include "world/atmosphere/world_curve.h"
#include "world/audio/game_audio.h"
#include "world/effects/effect_motion.h"
#include "world/effects/effect_pool.h"
#include "world/effects/world_bullet_impact_flash.h"
#include "world/enemies/enemy_actor.h"
#include "world/projectiles/round_contact.h"

namespace cindervale::world {
namespace {

using Slots = WeaponGradeEffectMaterials;

constexpr std::size_t MaxPooledPerVariant = 64;
constexpr double MinSpeed = 1;
constexpr double MinFlightSeconds = 0.08;
constexpr double MaxCosmeticFlightSeconds = 0.72;
constexpr double GrenadeArcHeight = 0.42;
constexpr Vec3 GrenadeSpin{280, 170, 0};
constexpr double FallbackLength = 0.35;

struct EffectSlot {
  Prefab prefab;
  MaterialRef fallbackMaterial;
  EffectPool<WorldBulletProjectile, MaxPooledPerVariant> pool;
};

// The catalog is kept so that a change of art shows up as a different pointer. The scratch list
// must be empty between explosions, because Explode appends to it and clears it when done.
struct Shared {
  std::shared_ptr<WorldArtCatalog> catalog;
  std::array<EffectSlot, Slots::EffectSlotCount> slots;
  EnemyList detonationScratch;
} shared;

EffectBatcher batcher("WorldBulletProjectile", WorldBulletImpactFlash::BatchRendererName, Slots::EffectSlotCount);

EffectSlot& SlotOf(WeaponKind kind, WeaponGrade grade) { return shared.slots[Slots::EffectSlot(kind, grade)]; }

/// Null without art. It brings the slot's template up to date, and throws away what was pooled from other art.
const ProjectileArtEntry* ResolveArt(WeaponKind kind, WeaponGrade grade) {
  // A new catalog makes every slot's template stale, so all are cleared and the pooled rounds and
  // flashes discarded before the lookup below.
  if (const auto& catalog = WorldArt::Catalog(); catalog != shared.catalog) {
    shared.catalog = catalog;
    for (EffectSlot& slot : shared.slots) slot.prefab = nullptr;
    WorldBulletProjectile::DiscardPooled();
    WorldBulletImpactFlash::DiscardPooled();
  }

  const ProjectileArtEntry* art = shared.catalog ? shared.catalog->ResolveProjectileArt(Slots::ArtKind(kind)) : nullptr;
  const Prefab prefab = art ? art->ResolveProjectilePrefab(Slots::GradeIndex(grade)) : nullptr;
  // The exchange stores the new template and yields the old one, so a change is noticed once. The
  // discard then empties the pools of all slots, not just this one.
  if (std::exchange(SlotOf(kind, grade).prefab, prefab) != prefab) WorldBulletProjectile::DiscardPooled();
  return art;
}

// Scales evenly until the longest side of the first mesh found matches the length: a longest side
// of 0.5 and a length of 0.35 multiply the scale by 0.7. A mesh with almost no size is left alone,
// which avoids dividing by zero.
void ScaleToLength(Node& round, double length) {
  const MeshRenderer* first = round.GetInChildren<MeshRenderer>();
  if (!first || !first->GetMesh()) return;
  const Vec3 size = first->GetMesh()->LocalBounds().Size() * first->GetNode().WorldScale();
  const double longest = std::max({std::abs(size.x), std::abs(size.y), std::abs(size.z)});
  if (longest > 0.0001) round.SetLocalScale(round.LocalScale() * (length / longest));
}

}  // namespace

void WorldBulletProjectile::Launch(const Vec3& start, const Vec3& target, WeaponKind kind, double speed,
                                   WeaponGrade grade) {
  LaunchVia(start, start, target, kind, speed, std::nullopt, grade);
}

void WorldBulletProjectile::Launch(const Vec3& start, const Vec3& target, WeaponKind kind, double speed,
                                   std::optional<DamagePayload> payload, WeaponGrade grade) {
  LaunchVia(start, start, target, kind, speed, std::move(payload), grade);
}

void WorldBulletProjectile::LaunchVia(const Vec3& start, const Vec3& waypoint, const Vec3& target, WeaponKind kind,
                                      double speed, std::optional<DamagePayload> payload, WeaponGrade grade) {
  // This must run before Acquire, which compares idle rounds with the slot template that is
  // refreshed here.
  const ProjectileArtEntry* art = ResolveArt(kind, grade);
  WorldBulletProjectile& round = Acquire(kind, grade, art);
  round.Begin({start, waypoint, target}, speed, std::move(payload));
  // A round from the pool still has the state of its last flight, so an authored one gets its
  // stored scale back and its particles restarted.
  if (round._sourcePrefab) {
    round.GetNode().SetLocalScale(round._authoredScale);
    round._particles.Restart();
  } else {
    round.DressAsFallback(art);
  }
}

void WorldBulletProjectile::DiscardPooled() {
  for (EffectSlot& slot : shared.slots) slot.pool.DestroyAll();
}

void WorldBulletProjectile::ResetBatchRegistry() {
  batcher.Reset();
  // The pooled rounds are destroyed first, because the next line replaces the pools that keep
  // track of them.
  DiscardPooled();
  shared = {};
}

EffectBatcher::Counts WorldBulletProjectile::LastBatchPass() { return batcher.LastPass(); }

WorldBulletProjectile& WorldBulletProjectile::Acquire(WeaponKind kind, WeaponGrade grade,
                                                      const ProjectileArtEntry* art) {
  EffectSlot& slot = SlotOf(kind, grade);
  // An idle round fits only if it was built from the slot's present template. Null matches null,
  // so built-in rounds are reused while the slot has no prefab.
  WorldBulletProjectile* round = slot.pool.Take([&](const auto& idle) { return idle._sourcePrefab == slot.prefab; });
  if (!round) round = &Create(kind, slot.prefab, art);
  round->_kind = kind;
  round->_grade = grade;
  return *round;
}

WorldBulletProjectile& WorldBulletProjectile::Create(WeaponKind kind, const Prefab& prefab,
                                                     const ProjectileArtEntry* art) {
  const char* name = kind == WeaponKind::Explosive ? "3D_GrenadeRound" : "3D_Bullet";
  Node& node = prefab ? *WorldArt::InstantiatePrefab(prefab, nullptr, name) : Node::Create(name);
  auto& round = node.GetOrAdd<WorldBulletProjectile>();
  round._sourcePrefab = prefab;
  if (prefab) {
    // The art is not null here, because a prefab can only have been resolved through it. The scale
    // is fitted once and remembered, so reuse need not measure the mesh again.
    if (art->WorldSize > 0) ScaleToLength(node, art->WorldSize);
    round._authoredScale = node.LocalScale();
    round._particles = EffectParticles(node);
  } else {
    round._renderer = node.Add<MeshRenderer>(PrimitiveMesh(Primitive::Cube));
  }
  return round;
}

void WorldBulletProjectile::Begin(const FlightPath& path, double speed, std::optional<DamagePayload> payload) {
  _path = path;
  _previous = path.start;
  _payload = std::move(payload);
  _piercedEnemyIds.clear();
  _elapsed = 0;
  _released = false;
  // Ten units at speed 20 take 0.5 seconds. At speed 5 they would take 2, which a round without a
  // payload cuts to 0.72 by flying faster than asked. The lower limit also keeps the division in
  // OnUpdate away from zero.
  _duration = std::max(path.TotalLength() / std::max(speed, MinSpeed), MinFlightSeconds);
  if (!_payload) _duration = std::min(_duration, MaxCosmeticFlightSeconds);

  Node& node = GetNode();
  node.SetPosition(path.start);
  node.SetRotation(NoRotation);
  node.SetActive(true);
}

// Art without a prefab can still set the size. Length and thickness each fall back to their own
// default when the art gives no value above 0.
void WorldBulletProjectile::DressAsFallback(const ProjectileArtEntry* art) {
  const double length = art && art->WorldSize > 0 ? art->WorldSize : FallbackLength;
  const double ratio = art && art->ThicknessRatio > 0 ? art->ThicknessRatio : ProjectileArtEntry::DefaultThicknessRatio;
  GetNode().SetLocalScale(Vec3(ratio, ratio, 1) * length);
  if (!_renderer) return;

  MaterialRef& material = SlotOf(_kind, _grade).fallbackMaterial;
  // Made on first use and then shared by the slot's later rounds, because copies in one instanced
  // draw must have the same material.
  if (!material) {
    const double emission = _kind == WeaponKind::Piercing ? 0.28 : 0.04;
    material = SoftLaunchVisual::CreateMaterial(SoftLaunchContent::GradeColor(WeaponGrade::D), emission);
  }
  _renderer->SetMaterial(material);
  batcher.Register(*this, Slots::EffectSlot(_kind, _grade));
}

void WorldBulletProjectile::OnUpdate() {
  if (_released) return;
  _elapsed += Time::Delta();
  const double t = Clamp01(_elapsed / _duration);
  Vec3 point = _path.At(t);
  // The arc is added before the sweep is built, so hits are tested along the raised path too.
  if (_kind == WeaponKind::Explosive) point.y += GrenadeArcHeight * SineArch(t);

  // MoveTo overwrites _previous, so the start of the sweep has to be read first.
  const Vec3 from = _previous;
  MoveTo(point, Time::Delta());
  // Damage comes before the check for the end, so the last stretch is tested as well. Returning
  // after an explosion keeps the round from going off a second time at its target.
  if (_payload && ResolveFlightDamage({from, point, _payload->ContactRadius})) return Release();
  if (t < 1) return;

  if (IsExplosive()) {
    Explode(point, _payload->HasImpactGroundPoint ? _payload->ImpactGroundPoint : point);
  } else {
    SpawnImpact(point, 1);
  }
  Release();
}

void WorldBulletProjectile::MoveTo(const Vec3& pathPoint, double delta) {
  Node& node = GetNode();
  const Vec3 step = pathPoint - std::exchange(_previous, pathPoint);
  // A step shorter than about 0.003 units gives no dependable direction, so the round keeps the
  // rotation it had.
  if (LengthSquared(step) > 0.00001) node.SetRotation(LookRotation(step));
  if (_kind == WeaponKind::Explosive) node.SetRotation(Tumbled(node.Rotation(), GrenadeSpin * delta));
  node.SetPosition(WorldCurve::Apply(pathPoint));
}

bool WorldBulletProjectile::ResolveFlightDamage(const RoundSweep& sweep) {
  if (!_payload->Enemies) return false;
  // A piercing round answers false even after a hit, so it flies on to the end of its path.
  if (!IsExplosive()) {
    Pierce(sweep);
    return false;
  }
  const auto contact = FirstContact(sweep, *_payload->Enemies);
  if (contact) Explode(contact->point, contact->enemy->GroundPoint());
  return contact.has_value();
}

void WorldBulletProjectile::Pierce(const RoundSweep& sweep) {
  for (const Handle<EnemyActor>& enemy : *_payload->Enemies) {
    const auto point = sweep.ContactWith(enemy.Get());
    // Sweeps of successive frames can touch the same enemy, so the stored ids limit it to one hit
    // a flight. An empty handle yields no point, and the test stops before its id is read.
    if (!point || std::ranges::count(_piercedEnemyIds, enemy->Id()) > 0) continue;
    _piercedEnemyIds.push_back(enemy->Id());
    enemy->TakeDamage(_payload->Damage, _payload->Critical);
    SpawnImpact(*point, 1);
  }
}

void WorldBulletProjectile::Explode(const Vec3& center, const Vec3& flashPoint) {
  if (_payload->Enemies) {
    // The victims are gathered before any is hurt, so the loop that deals damage does not walk the
    // live list.
    EnemyList& victims = shared.detonationScratch;
    std::ranges::copy_if(*_payload->Enemies, std::back_inserter(victims), [&](const Handle<EnemyActor>& enemy) {
      return IsInBlast(enemy.Get(), center, _payload->ExplosionRadius);
    });
    for (const Handle<EnemyActor>& victim : victims) victim->TakeDamage(_payload->Damage, _payload->Critical);
    victims.clear();
  }

  // A radius of 4 gives a flash scale of 1 and passes 0.85 to the sound. The scale stays at 0.8
  // below a radius of 3.2 and at 2.6 above 10.4.
  const double blastScale = Clamp(_payload->ExplosionRadius * 0.25, 0.8, 2.6);
  PlayOn(_payload->Audio.Get(), Sfx::Explosion, static_cast<float>(blastScale * 0.25 + 0.6));
  SpawnImpact(flashPoint, blastScale);
}

void WorldBulletProjectile::SpawnImpact(const Vec3& position, double scale) const {
  // The art is looked up again, so the impact follows the catalog of this moment, not the one at
  // launch.
  const ProjectileArtEntry* art = ResolveArt(_kind, _grade);
  const Prefab prefab = art ? art->ResolveImpactPrefab(Slots::GradeIndex(_grade)) : nullptr;
  WorldBulletImpactFlash::Spawn(position, _kind, _grade, scale, prefab);
}

void WorldBulletProjectile::Release() {
  _released = true;
  // Dropping the payload keeps an idle round from holding on to the enemy list. Kind and grade
  // must still be those of the launch, because they choose the pool it goes back to.
  _payload.reset();
  SlotOf(_kind, _grade).pool.Return(*this);
}

// An empty answer means no obstacle. The first look is ignored, so a round is not refused here for
// differing from it.
std::string_view WorldBulletProjectile::FindBatchObstacle(const BatchLook& own, const BatchLook& /*first*/) const {
  if (!own.mesh) return "the shared fallback mesh is unavailable.";
  if (!own.material) return "a shared fallback material is unavailable.";
  return {};
}

}  // namespace cindervale::world
