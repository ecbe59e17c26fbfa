#pragma once

#include "engine/core/color.h"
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

}  // namespace cindervale::world
