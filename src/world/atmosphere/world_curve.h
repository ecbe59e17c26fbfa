#pragma once

#include "engine/core/math.h"
#include "world/layer.h"

namespace cindervale::world {

/// Where the shaders draw a point of the bent road, going by the last camera that began to render.
class WorldCurve {
 public:
  /// How far the point is lowered.
  static double VerticalOffset(const Vec3& positionWS);
  static Vec3 Apply(const Vec3& positionWS);
};

}  // namespace cindervale::world
