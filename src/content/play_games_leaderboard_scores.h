/*
 * Holds two leaderboard numbers as a small comparable value, built directly or from a progress
 * record.
 */
#pragma once

#include <algorithm>
#include <cstdint>

#include "content/layer.h"

namespace cindervale::content {

struct PlayerProgress;

/// What the games service is told of a record. Never negative.
struct PlayGamesLeaderboardScores {
  std::int64_t HighestStage = 0;
  std::int64_t HighestChallengeCleared = 0;

  constexpr PlayGamesLeaderboardScores() = default;
  // The floor of 0 is applied here, at construction: (-3, 4) is held as (0, 4).
  constexpr PlayGamesLeaderboardScores(std::int64_t stage, std::int64_t challenge)
      : HighestStage(std::max<std::int64_t>(0, stage)), HighestChallengeCleared(std::max<std::int64_t>(0, challenge)) {}
  static PlayGamesLeaderboardScores FromProgress(const PlayerProgress& progress);

  bool operator==(const PlayGamesLeaderboardScores&) const = default;
};

}  // namespace cindervale::content
