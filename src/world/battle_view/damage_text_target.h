#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "world/layer.h"

namespace cindervale::world {

/// What a damage number rises from and follows while it shows: an enemy, as the battle view sees it.
class DamageTextTarget : public Component {
 public:
  /// On the unbent road.
  virtual Vec3 DamageTextPoint() const = 0;
};

}  // namespace cindervale::world
