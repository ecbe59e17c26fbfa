/*
 * Fills the game rules from a table of keys and values, then checks them. The Settings list drives
 * both halves: each entry ties a key to a member of the rules and to the range it must keep.
 * LoadGameBalance indexes the rows by key and copies each value into its member, checking only
 * that it is present and readable. ValidateRules must run afterwards to check the ranges, the
 * relations between settings and the size of the first challenge.
 */
#include <algorithm>
#include <variant>

#include "content/tables/loaders.h"
#include "engine/core/unicode.h"

namespace cindervale::content {
namespace {

using Rules = GameBalanceRules;

// Any still requires the key to be present and readable; it only lifts the limit on the value, so
// an offset may be negative.
enum class Range : int { Any, NotNegative, Positive };

using Member = std::variant<int Rules::*, std::int64_t Rules::*, float Rules::*>;

// The member pointer carries the type of the setting, which decides how its cell is read and
// printed.
struct Setting {
  std::string_view key;
  Member member;
  Range range;
};

// A member of the rules is read from the table only if it is listed here, and each key listed is
// required. A row whose key is not listed is ignored without an error.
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

enum class Order : int { AtMost, AtLeast };

/// A setting that must keep within another, times a factor. A value beyond it is the first one's fault.
struct Relation {
  // The setting that the message blames; the limit is quoted only as the requirement.
  std::string_view key;
  Order order;
  std::string_view limitKey;
  int factor = 1;
};

// The factor brings both sides to one unit. A cap of 480 minutes allows a minimum of up to 480 x
// 60 = 28800 seconds.
constexpr Relation Relations[] = {
    {"StartingRound", Order::AtMost, "RoundsPerStage"},
    {"MainWaveMaxEnemyCount", Order::AtLeast, "MainWaveBaseEnemyCount"},
    {"OfflineRewardMinimumSeconds", Order::AtMost, "OfflineRewardCapMinutes", 60},
    {"MainCrowdCycleDepth", Order::AtLeast, "MainCrowdMinCycleDepth"},
};

// Compares the exact spelling, unlike the keys in the file, which match in any letter case.
constexpr bool IsSetting(std::string_view key) {
  return std::ranges::find(Settings, key, &Setting::key) != std::ranges::end(Settings);
}

// Stops a misspelt key at compile time. SettingOf relies on this, because it dereferences the
// search result without testing for the end.
static_assert(std::ranges::all_of(Relations,
                                  [](const Relation& relation) {
                                    return IsSetting(relation.key) && IsSetting(relation.limitKey);
                                  }),
              "every key of a relation names a setting");

const Setting& SettingOf(std::string_view key) { return *std::ranges::find(Settings, key, &Setting::key); }

// The overload is chosen by the member's own type, since a reference to int cannot bind to a
// float. A further type in Member needs its own overload here, or the visit in LoadGameBalance
// will not compile.
void ReadValue(const BalanceCsvRow& row, int& value) { value = row.Int("Value"); }
void ReadValue(const BalanceCsvRow& row, std::int64_t& value) { value = row.Long("Value"); }
void ReadValue(const BalanceCsvRow& row, float& value) { value = row.Float("Value"); }

// A double keeps the sign of every setting, and the whole of each that is compared with another.
double ValueOf(const Setting& setting, const Rules& rules) {
  // Gives the checks one type to compare, whichever of the three types the member has.
  return std::visit([&](auto member) { return static_cast<double>(rules.*member); }, setting.member);
}

/// As its own type prints it, so that a float reads as it was written.
std::string TextOf(const Setting& setting, const Rules& rules) {
  return std::visit([&](auto member) { return Format("{0}", rules.*member); }, setting.member);
}

// Shared by both checks, so a broken range and a broken relation read alike: the key, its value,
// then the requirement.
void RequireInRange(bool inRange, const Setting& setting, const Rules& rules, std::string_view requirement) {
  RequireContent(inRange, "GameBalance.csv의 {0} 값 '{1}'이(가) 허용 범위를 벗어났습니다: {2}.", setting.key,
                 TextOf(setting, rules), requirement);
}

// Zero is the only value on which the two limited ranges differ: NotNegative accepts it and
// Positive does not.
void Check(const Setting& setting, const Rules& rules) {
  const double value = ValueOf(setting, rules);
  switch (setting.range) {
    case Range::Any:
      return;
    case Range::NotNegative:
      return RequireInRange(value >= 0, setting, rules, "0 이상이어야 합니다");
    case Range::Positive:
      return RequireInRange(value > 0, setting, rules, "0보다 커야 합니다");
  }
}

void Check(const Relation& relation, const Rules& rules) {
  const Setting& setting = SettingOf(relation.key);
  const Setting& limit = SettingOf(relation.limitKey);
  const double value = ValueOf(setting, rules);
  // Multiplied as doubles, so a limit of 40,000,000 times 60 gives 2,400,000,000, which would not
  // fit in a 32-bit int.
  const double bound = ValueOf(limit, rules) * relation.factor;
  const bool atMost = relation.order == Order::AtMost;
  // Shows the factor only where there is one, so the message reads "OfflineRewardCapMinutes 480 x
  // 60" but plain "RoundsPerStage 10".
  const std::string times = relation.factor == 1 ? "" : Format(" x {0}", relation.factor);
  // Equality passes in both directions: with 10 rounds per stage, starting at round 10 is allowed
  // and 11 is not.
  RequireInRange(atMost ? value <= bound : value >= bound, setting, rules,
                 Format("{0} {1}{2} {3}", limit.key, TextOf(limit, rules), times,
                        atMost ? "이하여야 합니다" : "이상이어야 합니다"));
}

}  // namespace

void LoadGameBalance(Catalogue& catalogue) {
  // Held in a variable because the map below points at its rows; the table must live until the
  // last value is read.
  const BalanceCsvTable table = BalanceCsvTable::Load("Balance/GameBalance");
  std::map<std::string, const BalanceCsvRow*> rowsByKey;
  for (const BalanceCsvRow& row : table) {
    const std::string key = row.String("Key");
    row.Require(!key.empty(), "{0} Key가 비어 있습니다.");
    // Keys are stored in capitals, so two that differ only in letter case count as duplicates.
    row.Require(rowsByKey.emplace(ToUpper(key), &row).second, "{0}에 중복 Key가 있습니다: {1}", key);
  }

  for (const Setting& setting : Settings) {
    // For a missing key the brackets insert a null pointer, which the next check turns into an
    // error before it can be dereferenced.
    const BalanceCsvRow* row = rowsByKey[ToUpper(setting.key)];
    RequireContent(row, "GameBalance.csv에 필수 Key가 없습니다: {0}", setting.key);
    // Each member has a fixed type in its entry, so a fraction in a whole-number setting goes
    // through the integer reader, not the float one.
    std::visit([&](auto member) { ReadValue(*row, catalogue.Rules.*member); }, setting.member);
  }
}

// The two settings that come from the lobby table were checked with their rows.
void ValidateRules(const GameBalanceRules& rules) {
  // Ranges come before relations, so a relation only ever compares values that are acceptable on
  // their own.
  for (const Setting& setting : Settings) Check(setting, rules);
  for (const Relation& relation : Relations) Check(relation, rules);
  // A new player's first challenge would ask for more enemies than the game can hold.
  const int level = rules.StartingChallengeLevel;
  // The starting level itself may be the highest that fits. The message spells out the sum so that
  // either the base count or the count per level can be corrected.
  RequireContent(rules.MaxChallengeLevel() >= level,
                 "GameBalance.csv의 StartingChallengeLevel {0}에서 첫 도전의 몬스터가 {1}마리입니다: "
                 "ChallengeBaseEnemyCount {2} + ChallengeEnemyCountPerLevel {3} x {0} (최대 {4}마리).",
                 level, rules.ChallengeEnemyCount(level), rules.ChallengeBaseEnemyCount,
                 rules.ChallengeEnemyCountPerLevel, MaxChallengeEnemyCount);
}

}  // namespace cindervale::content
