/*
 * Pays the daily attendance reward from a table that starts over after its last entry. The reward,
 * the claim's time and the next day's index go into one commit, so a failed save undoes them
 * together and the claim returns 0.
 */
#include "session/economy/attendance.h"

#include "content/attendance_policy.h"
#include "content/shared/player_progress.h"
#include "content/soft_launch_content.h"
#include "engine/core/format.h"
#include "engine/core/wall_clock.h"
#include "session/core/counters.h"
#include "session/core/session_state.h"

namespace cindervale::session {

bool Attendance::CanClaimAttendance() const {
  return AttendancePolicy::CanClaim(_state.Progress(), WallClock::LocalNow());
}

int Attendance::ClaimAttendance() {
  // One reading of the clock serves both the check and the record, so midnight cannot fall between
  // them.
  const LocalTime now = WallClock::LocalNow();
  if (!AttendancePolicy::CanClaim(_state.Progress(), now)) {
    _state.Toasts.Refuse("오늘 출석 보상은 이미 받았습니다");
    return 0;
  }

  const auto rewards = SoftLaunchContent::AttendanceRewards();
  const int days = static_cast<int>(rewards.size());
  // Keeps the index inside the table: with 7 rewards, a stored 7 reads as 0.
  const int day = SoftLaunchContent::PositiveModulo(_state.Progress().AttendanceDay, days);
  const bool saved = _state.Saver.Commit("출석 보상을 저장하지 못했습니다", [&](PlayerProgress& progress) {
    Credit(progress.Gems, rewards[day]);
    AttendancePolicy::RecordClaim(progress, now);
    progress.AttendanceDay = (day + 1) % days;
  });
  if (!saved) return 0;

  _state.Toasts.Show(Format("출석 보상 젬 +{0}", rewards[day]), ToastColor::Reward);
  return rewards[day];
}

}  // namespace cindervale::session
