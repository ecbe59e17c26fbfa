#pragma once

#include <cstdint>

#include "session/layer.h"

namespace cindervale::session {

/// When the player may be asked to rate the game: seldom, once they know it, and at a happy moment.
struct InAppReviewPolicy {
  static constexpr double MinimumSessionSeconds = 300;
  static constexpr int MinimumRounds = 10;
  static constexpr int MinimumSessions = 2;
  static constexpr std::int64_t CooldownSeconds = 3 * 24 * 60 * 60;

  /// Times are Unix seconds; a last attempt of 0 or less means never.
  static constexpr bool CanRequest(int sessions, int completedRounds, double sessionSeconds, bool tutorialCompleted,
                                   bool attemptedThisSession, std::int64_t lastAttemptUtc, std::int64_t nowUtc) {
    if (sessionSeconds < MinimumSessionSeconds || completedRounds < MinimumRounds || sessions < MinimumSessions ||
        attemptedThisSession || !tutorialCompleted) {
      return false;
    }
    return lastAttemptUtc <= 0 || (nowUtc >= lastAttemptUtc && nowUtc - lastAttemptUtc >= CooldownSeconds);
  }

  /// A saved move to a stage that the player has never reached before.
  static constexpr bool IsPositiveStageMilestone(int previousBestStage, int enteredStage, bool isStageTransition,
                                                 bool progressSaved) {
    return previousBestStage > 0 && enteredStage > previousBestStage && isStageTransition && progressSaved;
  }
};

}  // namespace cindervale::session
