#pragma once

#include "world/layer.h"

namespace cindervale::world {

/// Names the world's components for data files.
void RegisterWorldComponents();
/// Forgets the art, pools, batches and sounds of an earlier start.
void ResetWorldStatics();

}  // namespace cindervale::world
