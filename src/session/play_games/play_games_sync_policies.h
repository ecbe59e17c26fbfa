/*
 * Decides which achievements and scores the signed-in account has yet to be told of, and how soon
 * to try again. Both policies share the base's pacing and expect Begin at an attempt, then Confirm
 * or Failed. ResetAuthentication forgets what was confirmed but leaves the pacing as it is.
 */
#pragma once

#include <algorithm>

#include "content/play_games_leaderboard_scores.h"
#include "session/layer.h"

namespace cindervale::session {

/// Keeps attempts apart. Times are real seconds.
class PlayGamesSyncPacing {
 public:
  void Begin(double now) { _nextAttempt = now + AttemptSpacingSeconds; }
  // Replaces the deadline set by Begin: an attempt begun at 100 allows the next at 130, but its
  // failure at 105 moves that to 165.
  void Failed(double now) { _nextAttempt = now + FailureSpacingSeconds; }

 protected:
  bool IsDue(double now) const { return now >= _nextAttempt; }

 private:
  static constexpr double AttemptSpacingSeconds = 30;
  static constexpr double FailureSpacingSeconds = 60;

  double _nextAttempt = 0;
};

/// Which achievements the signed-in account has yet to be told of, as a set of bits.
class PlayGamesAchievementPolicy : public PlayGamesSyncPacing {
 public:
  static constexpr int FirstSteps = 1;
  static constexpr int StageTen = 2;
  static constexpr int FirstChallenge = 4;
  static constexpr int All = FirstSteps | StageTen | FirstChallenge;

  static constexpr int Earned(const PlayGamesLeaderboardScores& saved) {
    return (saved.HighestStage > 1 ? FirstSteps : 0) | (saved.HighestStage >= 10 ? StageTen : 0) |
           (saved.HighestChallengeCleared > 0 ? FirstChallenge : 0);
  }
  int Pending(const PlayGamesLeaderboardScores& saved, double now) const {
    // Stage 12 without a cleared challenge earns 1 | 2 = 3; with 1 confirmed, 2 is left.
    return IsDue(now) ? Earned(saved) & ~_confirmed : 0;
  }
  void Confirm(int submitted) { _confirmed |= submitted & All; }
  void ResetAuthentication() { _confirmed = 0; }

 private:
  int _confirmed = 0;
};

/// Whether the signed-in account has yet to be told of a better score.
class PlayGamesScoreSyncPolicy : public PlayGamesSyncPacing {
 public:
  bool ShouldSubmit(const PlayGamesLeaderboardScores& scores, double now) const {
    return IsDue(now) && BestWith(scores) != _confirmed;
  }
  void Confirm(const PlayGamesLeaderboardScores& submitted) { _confirmed = BestWith(submitted); }
  void ResetAuthentication() { _confirmed = {}; }

 private:
  PlayGamesLeaderboardScores BestWith(const PlayGamesLeaderboardScores& scores) const {
    // Takes the maximum field by field, so a lower save is no news: against a confirmed 12 and 3,
    // a save of 10 and 4 gives 12 and 4.
    return {std::max(_confirmed.HighestStage, scores.HighestStage),
            std::max(_confirmed.HighestChallengeCleared, scores.HighestChallengeCleared)};
  }

  PlayGamesLeaderboardScores _confirmed;
};

}  // namespace cindervale::session
