/*
 * A claim is open when the stored date does not parse, or when today's key sorts after it in a
 * plain string comparison.
 */
#include "content/attendance_policy.h"

#include "content/shared/player_progress.h"

namespace cindervale::content {

bool AttendancePolicy::CanClaim(const PlayerProgress& progress, const LocalTime& now) {
  return !ParseDateKey(progress.LastAttendanceDate) || LocalDateKey(now) > progress.LastAttendanceDate;
}

void AttendancePolicy::RecordClaim(PlayerProgress& progress, const LocalTime& now) {
  progress.LastAttendanceDate = LocalDateKey(now);
  progress.LastAttendanceUtc = now.Utc.ToString();
}

}  // namespace cindervale::content
