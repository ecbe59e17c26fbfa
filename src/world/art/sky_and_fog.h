#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "world/layer.h"

namespace cindervale::world {

/// The sky and fog as they are drawn.
struct SkyAndFog {
  Color skyTopColor;
  Color fogColor;
  double fogStartDistance = 0;
  double fogEndDistance = 0;
  double fogStrength = 0;
};

/// Brings the three into their ranges. The fog always ends beyond its start.
inline void ValidateFog(double& startDistance, double& endDistance, double& strength) {
  constexpr double ShortestFog = 0.01;
  startDistance = std::max(startDistance, 0.0);
  endDistance = std::max(endDistance, startDistance + ShortestFog);
  strength = Clamp01(strength);
}

}  // namespace cindervale::world
