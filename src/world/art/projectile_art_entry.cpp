/*
 * Picks the template for a round, muzzle flash or impact by weapon grade. The three resolvers
 * share ResolveGradePrefab, each passing its own list and kind-wide template.
 */
#include "world/art/projectile_art_entry.h"

#include <algorithm>

#include "engine/scene/fields.h"
#include "engine/scene/template.h"

namespace cindervale::world {

Prefab ProjectileArtEntry::ResolveProjectilePrefab(int grade) const {
  return ResolveGradePrefab(ProjectilePrefabsByGrade, grade, ProjectilePrefab);
}

Prefab ProjectileArtEntry::ResolveMuzzleFlashPrefab(int grade) const {
  return ResolveGradePrefab(MuzzleFlashPrefabsByGrade, grade, MuzzleFlashPrefab);
}

Prefab ProjectileArtEntry::ResolveImpactPrefab(int grade) const {
  return ResolveGradePrefab(ImpactPrefabsByGrade, grade, ImpactPrefab);
}

Prefab ProjectileArtEntry::ResolveGradePrefab(std::span<const Prefab> byGrade, int grade, const Prefab& fallback) {
  // The clamp comes before the conversion to an unsigned index, where a grade of -1 would turn
  // into a huge number; here it becomes 0.
  const std::size_t index = std::clamp(grade, 0, WeaponGradeCount - 1);
  // The size is checked as well, because a list may be shorter than the number of grades. The
  // fallback may be null too, so callers can get null.
  return index < byGrade.size() && byGrade[index] ? byGrade[index] : fallback;
}

void ProjectileArtEntry::Describe(Fields& fields) {
  fields("Kind", Kind)("WorldSize", WorldSize)("ThicknessRatio", ThicknessRatio);
  fields("ProjectilePrefab", ProjectilePrefab)("ProjectilePrefabsByGrade", ProjectilePrefabsByGrade);
  fields("MuzzleFlashPrefab", MuzzleFlashPrefab)("MuzzleFlashPrefabsByGrade", MuzzleFlashPrefabsByGrade);
  fields("ImpactPrefab", ImpactPrefab)("ImpactPrefabsByGrade", ImpactPrefabsByGrade);
}

}  // namespace cindervale::world
