#pragma once

#include "content/layer.h"

/// What the player sees and hears of the battle.
namespace cindervale::world {
using namespace content;
}  // namespace cindervale::world
