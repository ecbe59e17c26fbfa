#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/wall_clock.h"
#include "session/layer.h"

// The instants that the record keeps as text.
namespace cindervale::session {

inline std::string UtcNowText() { return WallClock::UtcNow().ToString(); }

/// A stamp that names no zone is local time.
std::optional<Instant> TryParseUtc(std::string_view stamp);

/// Rounded up; 0 for a stamp that is past or unreadable.
int SecondsUntil(std::string_view stamp, Instant now);

}  // namespace cindervale::session
