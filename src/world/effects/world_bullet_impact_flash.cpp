/*
 * Shows a short flash at an impact, drawing on a pair of pools for each weapon and grade slot.
 * Spawn takes an idle flash or creates one, places it, restarts its particles and then settles who
 * draws it: the shared batcher or its own renderer. OnUpdate returns it to its slot's pool once
 * its time is up. The pools, fallback materials and batcher are shared by all flashes, and
 * ResetBatchRegistry clears them together.
 */
#include "world/effects/world_bullet_impact_flash.h"

#include <array>

#include "content/soft_launch_content.h"
#include "engine/core/time.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "world/art/soft_launch_visual.h"
#include "world/art/weapon_grade_effect_materials.h"
#include "world/art/world_art.h"
#include "world/atmosphere/world_curve.h"
#include "world/effects/effect_pool.h"

namespace cindervale::world {
namespace {

using Slots = WeaponGradeEffectMaterials;

constexpr std::size_t MaxPooledPerSlot = 64;
constexpr double FallbackEmission = 1.4;

struct FlashStyle {
  const char* name;
  double fallbackSize;
  double minimumLifetime;
};
constexpr FlashStyle BulletStyle{"3D_BulletImpact", 0.09, 0.045};
constexpr FlashStyle ExplosionStyle{"3D_ExplosionImpact", 0.62, 0.14};

struct EffectSlot {
  using Pool = EffectPool<WorldBulletImpactFlash, MaxPooledPerSlot>;

  Pool authored;
  Pool builtIn;
  MaterialRef fallbackMaterial;

  // Spawn and OnUpdate must choose by the same template, or a flash would return to the other
  // pool.
  Pool& PoolFor(const Prefab& prefab) { return prefab ? authored : builtIn; }
};

std::array<EffectSlot, Slots::EffectSlotCount> slots;
EffectBatcher batcher("WorldBulletImpactFlash", WorldBulletImpactFlash::BatchRendererName, Slots::EffectSlotCount);

const MaterialRef& FallbackMaterial(int slot) {
  MaterialRef& material = slots[slot].fallbackMaterial;
  if (!material) {
    material = SoftLaunchVisual::CreateMaterial(SoftLaunchContent::GradeColor(WeaponGrade::D), FallbackEmission);
  }
  return material;
}

/// The node's own mesh renderer, if nothing else in it draws.
MeshRenderer* SoleRenderer(const Node& node) {
  return node.GetAllInChildren<Renderer>(Search::IncludeInactive).size() == 1 ? node.Get<MeshRenderer>() : nullptr;
}

bool IsBatchable(const MeshRenderer& renderer) {
  return IsPlainOpaqueMesh(renderer) && !renderer.Shadows().cast && !renderer.Shadows().receive;
}

}  // namespace

void WorldBulletImpactFlash::Spawn(const Vec3& position, WeaponKind kind, WeaponGrade grade, double scale,
                                   const Prefab& impactPrefab) {
  const bool explosive = Slots::SlotKind(kind) == WeaponKind::Explosive;
  const FlashStyle& style = explosive ? ExplosionStyle : BulletStyle;
  const int slot = Slots::EffectSlot(kind, grade);

  // A slot's authored pool can hold flashes of several templates. Those of another template met
  // before a match are destroyed, so alternating templates in one slot gain little from pooling.
  WorldBulletImpactFlash* flash =
      slots[slot].PoolFor(impactPrefab).Take([&](const auto& idle) { return idle._sourcePrefab == impactPrefab; });
  if (!flash) flash = &Create(style.name, slot, impactPrefab);

  Node& node = flash->GetNode();
  node.SetPosition(WorldCurve::Apply(position));
  node.SetRotation(NoRotation);
  // Worked out afresh from the stored scale, so reuse does not compound: authored 2 at scale 1.5
  // gives 3 on every spawn.
  node.SetLocalScale((impactPrefab ? flash->_authoredScale : Vec3(style.fallbackSize)) * scale);
  node.SetActive(true);
  // Without particles the duration is 0 and the style's minimum holds: 0.045 seconds for a bullet,
  // 0.14 for an explosion.
  flash->_expiresAt = Time::Now() + std::max(style.minimumLifetime, flash->_particles.Duration());
  flash->_particles.Restart();
  flash->ConfigureRendering();
}

void WorldBulletImpactFlash::DiscardPooled() {
  for (EffectSlot& slot : slots) {
    slot.authored.DestroyAll();
    slot.builtIn.DestroyAll();
  }
}

void WorldBulletImpactFlash::ResetBatchRegistry() {
  batcher.Reset();
  DiscardPooled();
  // Also drops the fallback materials. Flashes still showing are not destroyed here and enter the
  // fresh pools when they expire.
  slots = {};
}

EffectBatcher::Counts WorldBulletImpactFlash::LastBatchPass() { return batcher.LastPass(); }

WorldBulletImpactFlash& WorldBulletImpactFlash::Create(const char* name, int slot, const Prefab& prefab) {
  Node& node = prefab ? *WorldArt::InstantiatePrefab(prefab, nullptr, name) : Node::Create(name);
  if (!prefab) node.Add<MeshRenderer>(PrimitiveMesh(Primitive::Sphere));

  auto& flash = node.Add<WorldBulletImpactFlash>();
  flash._slot = slot;
  flash._sourcePrefab = prefab;
  flash._authoredScale = node.LocalScale();
  flash._particles = EffectParticles(node);
  flash._renderer = SoleRenderer(node);
  return flash;
}

void WorldBulletImpactFlash::ConfigureRendering() {
  // Null when the template has several renderers, or when its one renderer is not a mesh renderer
  // on the root; such a flash keeps drawing itself.
  if (!_renderer) return;
  if (!_sourcePrefab) {
    _renderer->SetMaterial(FallbackMaterial(_slot));
  } else if (IsBatchable(*_renderer)) {
    batcher.Register(*this, _slot);
  } else {
    // A reused flash may have been registered while its renderer still qualified.
    batcher.Withdraw(*this, _slot);
  }
}

void WorldBulletImpactFlash::OnUpdate() {
  if (Time::Now() >= _expiresAt) slots[_slot].PoolFor(_sourcePrefab).Return(*this);
}

std::string_view WorldBulletImpactFlash::FindBatchObstacle(const BatchLook& own, const BatchLook& first) const {
  if (own != first) return "an authored impact changed mesh or renderer settings at runtime.";
  if (!own.material) return "an authored impact material is unavailable.";
  return {};
}

}  // namespace cindervale::world
