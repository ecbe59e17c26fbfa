#pragma once

#include "content/layer.h"

/// The ports through which the game reaches outside services, in the session's namespace.
namespace cindervale::session {
using namespace content;
}  // namespace cindervale::session
