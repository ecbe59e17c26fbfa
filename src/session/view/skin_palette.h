#pragma once

#include "engine/core/color.h"
#include "session/layer.h"

// The cat's colours. There are twelve palettes; the skins beyond them start over.
namespace cindervale::session {

Color SkinFurColor(int skin);
Color SkinSleeveColor(int skin);

}  // namespace cindervale::session
