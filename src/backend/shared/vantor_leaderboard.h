/*
 * Defines the requests and replies of one leaderboard, and the arithmetic that packs a stage and a
 * round into its single number. `Score` and the pair `Stage` and `Round` are inverses for pairs
 * that pass `IsValid`. Scores then sort by stage first and by round within a stage.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/shared/records.h"
#include "engine/core/saturate.h"

namespace cindervale::backend {

struct VantorProgressRequest {
  int Stage = 0;
  int Round = 0;

  static void Describe(auto& self, auto visit) {
    visit("Stage", self.Stage);
    visit("Round", self.Round);
  }
};

struct VantorRankingRequest {
  bool AroundMe = false;

  static void Describe(auto& self, auto visit) { visit("AroundMe", self.AroundMe); }
};

struct VantorNicknameRequest {
  std::string Nickname{};

  static void Describe(auto& self, auto visit) { visit("Nickname", self.Nickname); }
};

struct VantorProfile {
  std::string UserId{};
  std::string Nickname{};
  std::int64_t BestScore = 0;

  static void Describe(auto& self, auto visit) {
    visit("UserId", self.UserId);
    visit("Nickname", self.Nickname);
    visit("BestScore", self.BestScore);
  }
};

struct VantorRankingResult {
  /// None only when the server sent an explicit null.
  std::optional<std::vector<LeaderboardRank>> Ranks{std::in_place};

  static void Describe(auto& self, auto visit) { visit("Ranks", self.Ranks); }
};

/// How a stage and a round are packed into one score: (1, 1) is 1, (1, 5) is 5, (2, 1) is 6.
struct VantorLeaderboardRules {
  static constexpr std::string_view BoardId = "vantor-stage";
  static constexpr std::string_view SeasonId = "all-time";
  static constexpr int PageSize = 30;
  static constexpr int RoundsPerStage = 5;
  static constexpr int MaximumStage = 1'000'000;

  // Check this before calling `Score`, which does not check for itself. A round past the limit
  // would collide with the next stage: (1, 6) and (2, 1) both give 6.
  static constexpr bool IsValid(int stage, int round) {
    return stage >= 1 && stage <= MaximumStage && round >= 1 && round <= RoundsPerStage;
  }

  // Widened to 64 bits before multiplying, so no `int` stage can overflow. The largest valid pair,
  // (1,000,000, 5), gives 5,000,000.
  static constexpr std::int64_t Score(int stage, int round) {
    return std::int64_t{stage} * RoundsPerStage + round - RoundsPerStage;
  }

  // Subtracting 1 first keeps the last round in its own stage: 5 gives 4 / 5 + 1 = 1, where 5 / 5
  // + 1 would give 2.
  static constexpr int Stage(std::int64_t score) {
    return SaturatingCast<int>(SaturatingSubtract(score, 1) / RoundsPerStage + 1);
  }

  // 6 gives 5 % 5 + 1 = 1, the first round of stage 2. A score of 0 gives stage 1 and round 0, a
  // pair that `IsValid` rejects.
  static constexpr int Round(std::int64_t score) {
    return static_cast<int>(SaturatingSubtract(score, 1) % RoundsPerStage + 1);
  }
};

}  // namespace cindervale::backend
