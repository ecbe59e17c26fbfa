#pragma once

#include "content/enums.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "world/layer.h"

namespace cindervale::world {

/// A spent casing that tumbles out of a gun, shrinks away and returns to its pool.
class WorldShellCasing final : public Component {
 public:
  /// Throws one casing from `position`, or two for a shotgun: to the left from visual slot 0, else to the right.
  /// The muzzle, which may be null, only gives the directions.
  static void Eject(const Node* muzzle, const Vec3& position, int visualSlot, WeaponKind kind);
  static void ResetBatchRegistry();
};

}  // namespace cindervale::world
