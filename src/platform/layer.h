#pragma once

#include "engine/layer.h"

/// The desktop: window, devices, HTTPS and stand-ins for a phone's services.
namespace cindervale::platform {
using namespace engine;
}  // namespace cindervale::platform
