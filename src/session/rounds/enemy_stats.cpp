/*
 * Works out an enemy's health and coin reward from its spawn description, the run mode and the
 * player's progress. Where the main mode's tables apply, a tier is settled first and shared by
 * both values, so that they belong to the same enemy. Each value then comes from the first source
 * that has one, with the enemy's definition as the last resort. Health is scaled by the spawn's
 * multiplier whatever its source, while a reward override is not scaled.
 */
#include "session/rounds/enemy_stats.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "content/soft_launch_content.h"
#include "content/tarrowind_balance.h"
#include "engine/core/random.h"
#include "engine/core/saturate.h"

namespace cindervale::session {
namespace {

// A floor for the spawn multipliers, so that 0 or a negative one still leaves a positive factor.
constexpr float SmallestMultiplier = 0.01f;

float Power(float base, int exponent) { return std::pow(base, static_cast<float>(exponent)); }

/// Whole passes through the stage table.
int StageCycles(const PlayerProgress& progress) {
  // If the table held 10 stages, stage 10 would give 0 and stage 11 would give 1.
  return std::max(0, (progress.Stage - 1) / SoftLaunchContent::StageCycleCount());
}

/// None for an enemy that the main mode's tables do not cover.
std::optional<int> RollTableDegree(const EnemySpawn& spawn, RunMode mode, const PlayerProgress& progress) {
  if (mode != RunMode::Main || spawn.Challenge) return std::nullopt;
  // A boss has a fixed tier and uses up no random number.
  return spawn.Boss ? TarrowindBalance::BossDegree : TarrowindBalance::TreeDegree(progress.Round, Random::Value());
}

float HealthFromDefinition(const EnemySpawn& spawn, const PlayerProgress& progress) {
  const GameBalanceRules& rules = SoftLaunchContent::Rules();
  const float level = spawn.Challenge ? Power(rules.ChallengeHealthMultiplierPerLevel, progress.ChallengeLevel - 1) : 1;
  // The first round adds nothing; with a bonus of 0.1 per round, round 3 gives 1.2.
  const float round = rules.RoundHealthBonusPerRound * static_cast<float>(progress.Round - 1) + 1;
  const float cycle = Power(rules.StageCycleHealthMultiplier, StageCycles(progress));
  return level * (round * (cycle * SoftLaunchContent::GetEnemy(spawn.EnemyId).BaseHealth));
}

InfiniteNumber BaseHealth(const EnemySpawn& spawn, RunMode mode, std::optional<int> degree,
                          const PlayerProgress& progress) {
  const bool raidBoss = spawn.Boss && mode == RunMode::BossRaid;
  // The order matters: a spawn's own override beats the challenge and raid tables, and those beat
  // the main tier. A source that does not apply enters as 0 and is passed over, like one whose
  // value is not positive.
  const InfiniteNumber byPrecedence[] = {
      InfiniteNumber::FromDouble(spawn.HealthOverride),
      InfiniteNumber::FromDouble(spawn.Challenge ? TarrowindBalance::MonsterHealth(progress.ChallengeLevel) : 0),
      InfiniteNumber::FromDouble(raidBoss ? TarrowindBalance::BossHealth(progress.BossRaidLevel) : 0),
      degree ? TarrowindBalance::MainEnemyHealthValue(progress.Stage, *degree) : InfiniteNumber::Zero,
  };
  for (const InfiniteNumber health : byPrecedence) {
    if (health.IsPositive()) return health;
  }
  return InfiniteNumber::FromDouble(HealthFromDefinition(spawn, progress));
}

std::int64_t Reward(const EnemySpawn& spawn, std::optional<int> degree, const PlayerProgress& progress) {
  // An override of 0 counts as given and pays 1.
  if (spawn.RewardOverride >= 0) return std::max<std::int64_t>(1, spawn.RewardOverride);

  // -1 means that no table applies, so a listed reward of 0 is still used and ends up as 1. A
  // challenge enemy has no tier, so at most one of the next two lines sets this.
  std::int64_t listed = -1;
  if (spawn.Challenge) listed = SoftLaunchContent::ChallengeEnemyCoinReward(progress.ChallengeLevel);
  if (degree) listed = TarrowindBalance::MainEnemyMoney(progress.Stage, *degree);
  if (listed >= 0) return SaturatingRewardScale(listed, spawn.RewardMultiplier);

  const float cycle = Power(SoftLaunchContent::Rules().StageCycleRewardMultiplier, StageCycles(progress));
  const auto base = static_cast<float>(SoftLaunchContent::GetEnemy(spawn.EnemyId).BaseReward);
  return std::max(1, RoundToInt(std::max(spawn.RewardMultiplier, SmallestMultiplier) * cycle * base));
}

}  // namespace

EnemyStats RollEnemyStats(const EnemySpawn& spawn, RunMode mode, const PlayerProgress& progress) {
  const std::optional<int> degree = RollTableDegree(spawn, mode, progress);
  return {BaseHealth(spawn, mode, degree, progress).Multiply(std::max(spawn.HealthMultiplier, SmallestMultiplier)),
          Reward(spawn, degree, progress)};
}

std::int64_t SaturatingRewardScale(std::int64_t reward, float multiplier) {
  // A reward of 10 at 1.26 comes to 12.6 and is rounded to 13; a reward of 0 becomes 1.
  const double scaled = static_cast<double>(reward) * std::max(multiplier, SmallestMultiplier);
  return std::max<std::int64_t>(1, RoundToInt<std::int64_t>(scaled));
}

}  // namespace cindervale::session
