#pragma once

#include "engine/layer.h"

/// The one place that wires the layers together.
namespace cindervale::app {
using namespace engine;
}  // namespace cindervale::app
