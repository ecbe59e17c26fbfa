/*
 * Keeps the launch count, round count and last review attempt in the preferences and puts them to
 * the review policy. Load has to run first, since the other methods work on the members it fills.
 * Each change is flushed at once.
 */
#include "session/play_games/review_history.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/parse.h"
#include "engine/core/wall_clock.h"
#include "engine/io/preferences.h"
#include "session/play_games/in_app_review_policy.h"

namespace cindervale::session {
namespace {

constexpr std::string_view SessionsKey = "Cindervale.Review.Sessions";
constexpr std::string_view RoundsKey = "Cindervale.Review.Rounds";
constexpr std::string_view LastAttemptKey = "Cindervale.Review.LastAttemptUtc";

constexpr int SessionsCap = 10'000;
constexpr int RoundsCap = 1'000'000;

}  // namespace

void ReviewHistory::Load() {
  _sessions = std::clamp(Preferences::GetInt(SessionsKey), 0, SessionsCap);
  // The flag is static, so a second Load in the same process, even on another object, does not
  // count the launch again.
  if (!std::exchange(_countedLaunch, true)) ++_sessions;
  _completedRounds = Preferences::GetInt(RoundsKey);
  // Missing or unreadable text becomes 0, which the policy takes as never.
  _lastAttempt = ParseInt64(Preferences::GetString(LastAttemptKey)).value_or(0);

  Preferences::SetInt(SessionsKey, _sessions);
  Preferences::Flush();
}

void ReviewHistory::RecordCompletedRound() {
  // Clamping before the addition turns a negative stored count into 1 and rules out overflow.
  _completedRounds = std::clamp(_completedRounds, 0, RoundsCap) + 1;
  Preferences::SetInt(RoundsKey, _completedRounds);
  Preferences::Flush();
}

bool ReviewHistory::TryBeginAttempt(bool tutorialCompleted) {
  const std::int64_t now = WallClock::UtcNow().UnixSeconds();
  if (!InAppReviewPolicy::CanRequest(_sessions, _completedRounds, _sessionSeconds, tutorialCompleted,
                                     _attemptedThisSession, _lastAttempt, now)) {
    return false;
  }

  // Noted before the caller can act, so a review that fails still starts the cooldown of 259,200
  // seconds.
  _attemptedThisSession = true;
  _lastAttempt = now;
  Preferences::SetString(LastAttemptKey, std::to_string(now));
  Preferences::Flush();
  return true;
}

}  // namespace cindervale::session
