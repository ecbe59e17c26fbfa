#pragma once

#include "ports/layer.h"
#include "world/layer.h"

/// The running game drives the world view.
namespace cindervale::session {
using namespace world;
}  // namespace cindervale::session
