#pragma once

#include "content/shared/player_progress.h"
#include "session/layer.h"

namespace cindervale::session {

/// Gives the record the one-time products' features where `ProductSettings` includes them. It is no purchase: there are
/// no gems and no product ids, ads stay, and automation stays switched off. True if the record changed.
bool GrantIncludedFeatures(PlayerProgress& progress);

}  // namespace cindervale::session
