#pragma once

#include "session/layer.h"

/// The developers' driver, which plays the game from a script.
namespace cindervale::playtest {
using namespace session;
}  // namespace cindervale::playtest
