#include <variant>

#include "content/tables/loaders.h"
#include "engine/core/unicode.h"

namespace cindervale::content {
namespace {

using Rules = GameBalanceRules;

enum class Range : int { Any, NotNegative, Positive };

struct Setting {
  std::string_view key;
  std::variant<int Rules::*, std::int64_t Rules::*, float Rules::*> member;
  Range range;
};

constexpr Setting Settings[] = {
    {"StartingCoins", &Rules::StartingCoins, Range::NotNegative},
    {"StartingGems", &Rules::StartingGems, Range::NotNegative},
    {"StartingStage", &Rules::StartingStage, Range::Positive},
    {"StartingRound", &Rules::StartingRound, Range::Positive},
    {"StartingChallengeLevel", &Rules::StartingChallengeLevel, Range::Positive},
    {"RoundsPerStage", &Rules::RoundsPerStage, Range::Positive},
    {"RoundDurationSeconds", &Rules::RoundDurationSeconds, Range::Positive},
    {"EnemyHitTimePenaltySeconds", &Rules::EnemyHitTimePenaltySeconds, Range::NotNegative},
    {"WeaponDrawCostGems", &Rules::WeaponDrawCostGems, Range::NotNegative},
    {"ChallengeBaseEnemyCount", &Rules::ChallengeBaseEnemyCount, Range::NotNegative},
    {"ChallengeEnemyCountPerLevel", &Rules::ChallengeEnemyCountPerLevel, Range::NotNegative},
    {"ChallengeBaseDurationSeconds", &Rules::ChallengeBaseDurationSeconds, Range::Positive},
    {"ChallengeEnemyHitTimePenaltySeconds", &Rules::ChallengeEnemyHitTimePenaltySeconds, Range::NotNegative},
    {"ChallengeDurationDecreasePerLevel", &Rules::ChallengeDurationDecreasePerLevel, Range::NotNegative},
    {"ChallengeMinimumDurationSeconds", &Rules::ChallengeMinimumDurationSeconds, Range::Positive},
    {"ChallengeBaseGemReward", &Rules::ChallengeBaseGemReward, Range::NotNegative},
    {"ChallengeGemRewardPerLevel", &Rules::ChallengeGemRewardPerLevel, Range::NotNegative},
    {"ChallengeRewardedMultiplier", &Rules::ChallengeRewardedMultiplier, Range::Positive},
    {"ChallengeBaseCoinReward", &Rules::ChallengeBaseCoinReward, Range::Positive},
    {"MainWaveBaseEnemyCount", &Rules::MainWaveBaseEnemyCount, Range::NotNegative},
    {"MainWaveEnemyCountPerStage", &Rules::MainWaveEnemyCountPerStage, Range::NotNegative},
    {"MainWaveMaxEnemyCount", &Rules::MainWaveMaxEnemyCount, Range::NotNegative},
    {"MainWaveCrowdMultiplier", &Rules::MainWaveCrowdMultiplier, Range::Positive},
    {"StageCycleHealthMultiplier", &Rules::StageCycleHealthMultiplier, Range::Positive},
    {"StageCycleRewardMultiplier", &Rules::StageCycleRewardMultiplier, Range::Positive},
    {"RoundHealthBonusPerRound", &Rules::RoundHealthBonusPerRound, Range::NotNegative},
    {"ChallengeHealthMultiplierPerLevel", &Rules::ChallengeHealthMultiplierPerLevel, Range::Positive},
    {"ChallengeRewardMultiplierPerLevel", &Rules::ChallengeRewardMultiplierPerLevel, Range::Positive},
    {"RebirthRewardExponent", &Rules::RebirthRewardExponent, Range::Positive},
    {"RebirthResetCoins", &Rules::RebirthResetCoins, Range::NotNegative},
    {"RebirthSpeedMultiplier", &Rules::RebirthSpeedMultiplier, Range::Positive},
    {"OfflineRewardCapMinutes", &Rules::OfflineRewardCapMinutes, Range::Positive},
    {"OfflineRewardMinimumSeconds", &Rules::OfflineRewardMinimumSeconds, Range::Positive},
    {"OfflineDpsBalanceMultiplier", &Rules::OfflineDpsBalanceMultiplier, Range::Positive},
    {"SpawnColumns", &Rules::SpawnColumns, Range::Positive},
    {"SpawnHorizontalSpacing", &Rules::SpawnHorizontalSpacing, Range::NotNegative},
    {"SpawnAlternateRowOffset", &Rules::SpawnAlternateRowOffset, Range::Any},
    {"SpawnStartDepth", &Rules::SpawnStartDepth, Range::Any},
    {"SpawnRowDepthSpacing", &Rules::SpawnRowDepthSpacing, Range::NotNegative},
    {"SpawnDepthJitter", &Rules::SpawnDepthJitter, Range::NotNegative},
    {"BossSpawnDepth", &Rules::BossSpawnDepth, Range::Any},
    {"MainCrowdMaxDepth", &Rules::MainCrowdMaxDepth, Range::Positive},
    {"MainCrowdCycleDepth", &Rules::MainCrowdCycleDepth, Range::Positive},
    {"MainCrowdMinCycleDepth", &Rules::MainCrowdMinCycleDepth, Range::Positive},
    {"MainCrowdGroundDepthCompression", &Rules::MainCrowdGroundDepthCompression, Range::Positive},
    {"MainCrowdHorizontalCompression", &Rules::MainCrowdHorizontalCompression, Range::Positive},
    {"MainCrowdMaximumRearWidth", &Rules::MainCrowdMaximumRearWidth, Range::Positive},
    {"MainCrowdFieldCapacity", &Rules::MainCrowdFieldCapacity, Range::Positive},
    {"MainCrowdHorizontalJitter", &Rules::MainCrowdHorizontalJitter, Range::NotNegative},
    {"MainCrowdDepthJitter", &Rules::MainCrowdDepthJitter, Range::NotNegative},
    {"MainCrowdMinimumGroundSpacing", &Rules::MainCrowdMinimumGroundSpacing, Range::NotNegative},
    {"ShotgunTargetCount", &Rules::ShotgunTargetCount, Range::Positive},
    {"PiercingContactRadius", &Rules::PiercingContactRadius, Range::Positive},
    {"ExplosiveHitRadius", &Rules::ExplosiveHitRadius, Range::Positive},
    {"ExplosiveContactRadius", &Rules::ExplosiveContactRadius, Range::Positive},
    {"PiercingTravelDistance", &Rules::PiercingTravelDistance, Range::Positive},
    {"PiercingProjectileSpeed", &Rules::PiercingProjectileSpeed, Range::Positive},
    {"ExplosiveProjectileSpeed", &Rules::ExplosiveProjectileSpeed, Range::Positive},
};

void ReadValue(const BalanceCsvRow& row, int& value) { value = row.Int("Value"); }
void ReadValue(const BalanceCsvRow& row, std::int64_t& value) { value = row.Long("Value"); }
void ReadValue(const BalanceCsvRow& row, float& value) { value = row.Float("Value"); }

bool IsInRange(const Setting& setting, const Rules& rules) {
  const double value = std::visit([&](auto member) { return static_cast<double>(rules.*member); }, setting.member);
  return setting.range == Range::Any || value > 0 || (value == 0 && setting.range == Range::NotNegative);
}

bool AreConsistent(const Rules& rules) {
  return rules.StartingRound <= rules.RoundsPerStage && rules.MainWaveMaxEnemyCount >= rules.MainWaveBaseEnemyCount &&
         rules.OfflineRewardMinimumSeconds <= std::int64_t{rules.OfflineRewardCapMinutes} * 60 &&
         rules.MainCrowdCycleDepth >= rules.MainCrowdMinCycleDepth;
}

}  // namespace

void LoadGameBalance(Catalogue& catalogue) {
  const BalanceCsvTable table = BalanceCsvTable::Load("Balance/GameBalance");
  std::map<std::string, const BalanceCsvRow*> rowsByKey;
  for (const BalanceCsvRow& row : table) {
    const std::string key = row.String("Key");
    row.Require(!key.empty(), "{0} Key가 비어 있습니다.");
    row.Require(rowsByKey.emplace(ToUpper(key), &row).second, "{0}에 중복 Key가 있습니다: {1}", key);
  }

  for (const Setting& setting : Settings) {
    const BalanceCsvRow* row = rowsByKey[ToUpper(setting.key)];
    RequireContent(row, "GameBalance.csv에 필수 Key가 없습니다: {0}", setting.key);
    std::visit([&](auto member) { ReadValue(*row, catalogue.Rules.*member); }, setting.member);
  }
}

// The two settings that come from the lobby table were checked with their rows.
void ValidateRules(const GameBalanceRules& rules) {
  const bool inRange = std::ranges::all_of(Settings, [&](const Setting& setting) { return IsInRange(setting, rules); });
  RequireContent(inRange && AreConsistent(rules), "GameBalance.csv에 허용 범위를 벗어난 값이 있습니다.");
  // A new player's first challenge would ask for more enemies than the game can hold.
  RequireContent(
      rules.MaxChallengeLevel() >= rules.StartingChallengeLevel,
      "GameBalance.csv의 ChallengeBaseEnemyCount와 ChallengeEnemyCountPerLevel이 너무 커서 첫 도전의 몬스터가 "
      "{0}마리입니다 (최대 {1}마리).",
      rules.ChallengeEnemyCount(rules.StartingChallengeLevel), MaxChallengeEnemyCount);
}

}  // namespace cindervale::content
