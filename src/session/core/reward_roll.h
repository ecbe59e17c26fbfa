#pragma once

#include <cstdint>
#include <string_view>

#include "content/shared/player_progress.h"
#include "session/layer.h"

namespace cindervale::session {

/// 32-bit FNV-1a over UTF-16 code units.
std::uint32_t StableHash(std::string_view text);

/// A roll from 0 to `exclusiveMax` - 1 that follows from the record alone, so that reloading cannot change the outcome.
/// It advances the record's sequence, which the caller saves.
int NextRewardInt(PlayerProgress& progress, std::string_view featureLabel, int exclusiveMax);

}  // namespace cindervale::session
