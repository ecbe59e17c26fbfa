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
  /// The kind whose slot and look a shot takes: its own, the single shot's for a kind below the first and the
  /// explosive's for one past the last.
  static constexpr WeaponKind SlotKind(WeaponKind kind) {
    return DefinedOr(kind, WeaponKind::Single, WeaponKind::Explosive);
  }
  /// The kind whose art a shot is drawn with: its own, or the single shot's for a kind that there is not.
  static constexpr WeaponKind ArtKind(WeaponKind kind) { return DefinedOr(kind, WeaponKind::Single); }
  static constexpr int EffectSlot(WeaponKind kind, WeaponGrade grade) {
    return GradeIndex(grade) + GradeCount * static_cast<int>(SlotKind(kind));
  }
};

}  // namespace cindervale::world
