/*
 * Reads the record's time stamps and turns them into countdowns.
 */
#include "session/core/time_stamps.h"

#include <algorithm>

namespace cindervale::session {

std::optional<Instant> TryParseUtc(std::string_view stamp) {
  return stamp.empty() ? std::nullopt : ParseInstant(stamp, WallClock::LocalOffset());
}

int SecondsUntil(std::string_view stamp, Instant now) {
  const auto end = TryParseUtc(stamp);
  // Rounding up keeps a countdown at 1 until its end: 0.2 seconds left gives 1.
  return end ? std::max(0, CeilToInt(static_cast<float>((*end - now).TotalSeconds()))) : 0;
}

}  // namespace cindervale::session
