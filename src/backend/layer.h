#pragma once

#include "ports/layer.h"

/// The client of the game's server.
namespace cindervale::backend {
using namespace session;
}  // namespace cindervale::backend
