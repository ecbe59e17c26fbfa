/*
 * Refills the daily allowances when the local date passes the one stored in the record, and keeps
 * the season current by UTC. Start-up stamps a missing date before the day check, and later
 * updates repeat the season and day checks.
 */
#include "session/calendar/daily_reset.h"

#include "session/calendar/hunting_bounty.h"
#include "session/core/session_state.h"
#include "session/record/bounty.h"
#include "session/record/season.h"

namespace cindervale::session {
namespace {

// Sets the counts instead of adding to them, so unused tickets do not pile up.
void RefillDay(PlayerProgress& progress) {
  progress.MineTickets =
      progress.MinePassPurchased ? PlayerProgress::DailyMineTicketsWithPass : PlayerProgress::DailyMineTickets;
  progress.FishFreeDraws = PlayerProgress::DailyFishFreeDraws;
  progress.BossRaidTickets = PlayerProgress::DailyBossRaidTickets;
  ClearMissions(progress);
  PostNewBounty(progress);
}

}  // namespace

void DailyReset::InitializeFullFeatures() {
  PlayerProgress& progress = _state.Progress();
  const LocalTime now = WallClock::LocalNow();
  bool changed = EnsureSeasonState(progress, now.Utc);

  // Stamped before the day check, which then finds today's date and hands out nothing.
  if (progress.LastDailyResetDate.empty()) {
    progress.LastDailyResetDate = now.DateKey();
    changed = true;
  }
  ProcessDailyReset(now);

  // A pass from before passes named their season belongs to this one.
  if (progress.SeasonVipPurchased && progress.SeasonVipSeasonId.empty()) {
    progress.SeasonVipSeasonId = progress.SeasonId;
    changed = true;
  }
  if (changed) _state.Saver.SaveExpansion();
}

void DailyReset::UpdateFullFeatures() {
  if (EnsureSeasonState(_state.Progress(), WallClock::UtcNow())) _state.Saver.SaveExpansion();
  ProcessDailyReset();
}

bool DailyReset::ProcessDailyReset(const LocalTime& now) {
  const std::string today = now.DateKey();
  std::string& lastReset = _state.Progress().LastDailyResetDate;

  if (!ParseDateKey(lastReset)) {
    // Taken before the date changes, because lastReset refers into the live record and a failed
    // save must be able to put the old value back.
    const ProgressSnapshot snapshot = _state.Saver.CaptureProgressSnapshot();
    lastReset = today;
    _state.Saver.SaveOrRestore(snapshot);
    return false;
  }
  // A string comparison, which relies on date keys sorting in calendar order.
  if (today <= lastReset) return false;

  return _state.Saver.Commit("일일 초기화 정보를 저장하지 못했습니다", [&](PlayerProgress& progress) {
    progress.LastDailyResetDate = today;
    RefillDay(progress);
    EnsureSeasonState(progress, now.Utc);
  });
}

}  // namespace cindervale::session
