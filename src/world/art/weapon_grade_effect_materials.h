#pragma once

#include <algorithm>

#include "content/shared/enums.h"
#include "world/layer.h"

namespace cindervale::world {

/// Rounds, impacts and muzzle flashes keep their materials and pools in one slot for each weapon kind and grade.
struct WeaponGradeEffectMaterials {
  static constexpr int KindCount = EnumCount<WeaponKind>;
  static constexpr int GradeCount = EnumCount<WeaponGrade>;
  static constexpr int EffectSlotCount = KindCount * GradeCount;

  static constexpr int GradeIndex(WeaponGrade grade) { return std::clamp(static_cast<int>(grade), 0, GradeCount - 1); }
  /// The nearest kind there is.
  static constexpr WeaponKind ClampedKind(WeaponKind kind) {
    return static_cast<WeaponKind>(std::clamp(static_cast<int>(kind), 0, KindCount - 1));
  }
  static constexpr int EffectSlot(WeaponKind kind, WeaponGrade grade) {
    return GradeIndex(grade) + GradeCount * static_cast<int>(ClampedKind(kind));
  }
};

}  // namespace cindervale::world
