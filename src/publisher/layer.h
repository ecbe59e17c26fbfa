#pragma once

#include "ports/layer.h"

/// The publisher's SDK, the ad player, and what joins them to the game's ports.
namespace cindervale::publisher {
using namespace session;
}  // namespace cindervale::publisher
