/*
 * Shows a flash at a gun's muzzle, from a pool for each weapon and grade slot that holds one
 * template's flashes at a time. Spawn resolves the template, Acquire finds or creates a flash, and
 * Play attaches, places and starts it. OnUpdate waits for both the clock and the sprites before
 * Release gives it up. A template may change while a flash is showing, so Acquire and Release both
 * compare templates before they use the pool.
 */
#include "world/effects/world_muzzle_flash.h"

#include <algorithm>
#include <array>

#include "content/soft_launch_content.h"
#include "engine/core/time.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "world/art/soft_launch_visual.h"
#include "world/art/weapon_grade_effect_materials.h"
#include "world/art/world_art.h"
#include "world/effects/effect_pool.h"
#include "world/effects/muzzle_sprite_effect.h"

namespace cindervale::world {
namespace {

constexpr const char* NodeName = "MuzzleFlash3D";
constexpr std::size_t MaxPooledMuzzleFlashesPerVariant = 16;
/// The least that any flash lasts.
constexpr double MuzzleFlashLifetimeSeconds = 0.065;

constexpr Vec3 BuiltInScale{0.075, 0.075, 0.18};
constexpr Vec3 BuiltInExplosiveScale{0.15, 0.15, 0.32};
constexpr double BuiltInEmission = 1.8;

struct Variant {
  EffectPool<WorldMuzzleFlash, MaxPooledMuzzleFlashesPerVariant> pool;
  /// What the pool is filled from.
  Prefab prefab;
};

std::array<Variant, WeaponGradeEffectMaterials::EffectSlotCount> variants;
MaterialRef builtInMaterial;

Prefab ResolveTemplate(WeaponKind kind, WeaponGrade grade) {
  const auto& catalog = WorldArt::Catalog();
  const WeaponKind artKind = WeaponGradeEffectMaterials::ArtKind(kind);
  const ProjectileArtEntry* art = catalog ? catalog->ResolveProjectileArt(artKind) : nullptr;
  // Without a catalog or an art entry the template is null, and Acquire makes the built-in sphere.
  return art ? art->ResolveMuzzleFlashPrefab(WeaponGradeEffectMaterials::GradeIndex(grade)) : nullptr;
}

/// It has the lowest grade's colour, whatever gun it is for.
Node& CreateBuiltInFlash() {
  if (!builtInMaterial) {
    builtInMaterial = SoftLaunchVisual::CreateMaterial(SoftLaunchContent::GradeColor(WeaponGrade::D), BuiltInEmission);
  }
  Node& node = Node::Create(NodeName);
  node.Add<MeshRenderer>(PrimitiveMesh(Primitive::Sphere), builtInMaterial);
  return node;
}

}  // namespace

void WorldMuzzleFlash::Spawn(Node* muzzle, const Vec3& worldPosition, WeaponKind kind, WeaponGrade grade,
                             const EffectSurroundings& around) {
  const int poolIndex = WeaponGradeEffectMaterials::EffectSlot(kind, grade);
  Acquire(poolIndex, ResolveTemplate(kind, grade)).Play(muzzle, worldPosition, kind, around);
}

void WorldMuzzleFlash::ResetStatics() {
  variants = {};
  builtInMaterial = nullptr;
}

WorldMuzzleFlash& WorldMuzzleFlash::Acquire(int poolIndex, const Prefab& prefab) {
  Variant& variant = variants[poolIndex];
  if (variant.prefab != prefab) {
    // The idle flashes were made from the old template and would show the wrong art. Those still
    // showing are dealt with in Release.
    variant.pool.DestroyAll();
    variant.prefab = prefab;
  }
  if (WorldMuzzleFlash* idle = variant.pool.Take()) return *idle;

  Node& node = prefab ? *WorldArt::InstantiatePrefab(prefab, nullptr, NodeName) : CreateBuiltInFlash();
  auto& flash = node.GetOrAdd<WorldMuzzleFlash>();
  // Runs once for a new flash: it appends to the sprite list, and it must read the authored scale
  // before Play overwrites it.
  flash.Configure(poolIndex, prefab);
  return flash;
}

void WorldMuzzleFlash::OnUpdate() {
  if (_released || Time::Now() < _expiresAt) return;
  // Time alone is not enough: a sprite moves on by at most one cell an update, so at a low frame
  // rate it can outlast its duration.
  if (std::ranges::none_of(_spriteEffects, [](const auto& sprite) { return sprite && sprite->IsPlaying(); })) Release();
}

void WorldMuzzleFlash::Configure(int poolIndex, const Prefab& prefab) {
  _poolIndex = poolIndex;
  _sourcePrefab = prefab;
  _authoredScale = GetNode().LocalScale();
  _particles = EffectParticles(GetNode());
  // The longest part wins: particles of 0.2 seconds and a sprite of 0.1 give 0.2, and nothing
  // brings it below 0.065.
  _lifetime = std::max(MuzzleFlashLifetimeSeconds, _particles.Duration());
  for (MuzzleSpriteEffect* sprite : GetNode().GetAllInChildren<MuzzleSpriteEffect>(Search::IncludeInactive)) {
    _spriteEffects.emplace_back(sprite);
    _lifetime = std::max(_lifetime, sprite->Duration());
  }
}

void WorldMuzzleFlash::Play(Node* muzzle, const Vec3& worldPosition, WeaponKind kind,
                            const EffectSurroundings& around) {
  Node& node = GetNode();
  if (node.Parent() != muzzle) node.SetParent(muzzle);
  // Without a muzzle the flash has no parent, so its local position is its world position.
  node.SetLocalPosition(muzzle ? Vec3{} : worldPosition);
  node.SetLocalRotation(NoRotation);
  const Vec3& builtInScale = kind == WeaponKind::Explosive ? BuiltInExplosiveScale : BuiltInScale;
  node.SetLocalScale(_sourcePrefab ? _authoredScale : builtInScale);

  _released = false;
  _expiresAt = Time::Now() + _lifetime;
  node.SetActive(true);

  _particles.Restart();
  for (const Handle<MuzzleSpriteEffect>& sprite : _spriteEffects) {
    if (sprite) sprite->Play(around);
  }
}

void WorldMuzzleFlash::Release() {
  _released = true;
  // Switching the node off also clears its particles.
  if (Variant& variant = variants[_poolIndex]; variant.prefab == _sourcePrefab) {
    variant.pool.Return(*this);
  } else {
    // The slot's template changed while this flash was showing, say from A to B, and pooling it
    // would later hand out A for B.
    GetNode().SetActive(false);
    GetNode().Destroy();
  }
}

}  // namespace cindervale::world
