/*
 * Takes leaderboard scores from a progress record: a ChallengeLevel of 5 is reported as 4
 * challenges cleared.
 */
#include "content/play_games_leaderboard_scores.h"

#include "content/shared/player_progress.h"

namespace cindervale::content {

PlayGamesLeaderboardScores PlayGamesLeaderboardScores::FromProgress(const PlayerProgress& progress) {
  return {progress.MaxStage, std::int64_t{progress.ChallengeLevel} - 1};
}

}  // namespace cindervale::content
