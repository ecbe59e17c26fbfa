#pragma once

#include "content/layer.h"

/// The running game, and the ports through which it reaches outside services.
namespace cindervale::session {
using namespace content;
}  // namespace cindervale::session
