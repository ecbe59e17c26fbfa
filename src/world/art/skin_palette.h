#pragma once

#include "engine/core/color.h"
#include "world/layer.h"

// The cat's colours. There are twelve palettes; the skins beyond them start over.
namespace cindervale::world {

Color SkinFurColor(int skin);
Color SkinSleeveColor(int skin);

}  // namespace cindervale::world
