#pragma once

#include <span>

#include "content/shared/enums.h"
#include "world/art/art_references.h"

namespace cindervale::world {

/// The round, muzzle flash and impact of one weapon kind. An empty grade slot uses the kind-wide template.
struct ProjectileArtEntry {
  static constexpr int WeaponGradeCount = EnumCount<WeaponGrade>;
  static constexpr double DefaultThicknessRatio = 0.42;

  WeaponKind Kind{};
  Prefab ProjectilePrefab;
  Prefab ImpactPrefab;
  Prefab MuzzleFlashPrefab;
  PrefabList ProjectilePrefabsByGrade = PrefabList(WeaponGradeCount);
  PrefabList MuzzleFlashPrefabsByGrade = PrefabList(WeaponGradeCount);
  PrefabList ImpactPrefabsByGrade = PrefabList(WeaponGradeCount);
  /// The round's length from nose to tail; 0 keeps the template as authored.
  double WorldSize = 0.4;
  /// The cross-section of the built-in round, as a share of its length.
  double ThicknessRatio = DefaultThicknessRatio;

  Prefab ResolveProjectilePrefab(int grade) const;
  Prefab ResolveMuzzleFlashPrefab(int grade) const;
  Prefab ResolveImpactPrefab(int grade) const;
  /// The grade is clamped.
  static Prefab ResolveGradePrefab(std::span<const Prefab> byGrade, int grade, const Prefab& fallback);

  void Describe(Fields& fields);
};

}  // namespace cindervale::world
