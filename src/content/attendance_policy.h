#pragma once

#include <string>

#include "content/layer.h"
#include "engine/core/date_time.h"

namespace cindervale::content {

struct PlayerProgress;

/// One attendance claim for each local calendar day.
class AttendancePolicy {
 public:
  static std::string LocalDateKey(const LocalTime& now) { return now.DateKey(); }
  /// After the clock was set back, false until the date has passed that of the last claim.
  static bool CanClaim(const PlayerProgress& progress, const LocalTime& now);
  /// Notes only the time; the gems and `AttendanceDay` are the caller's.
  static void RecordClaim(PlayerProgress& progress, const LocalTime& now);
};

}  // namespace cindervale::content
