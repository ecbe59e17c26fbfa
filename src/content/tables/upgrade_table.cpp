/*
 * Turns each row of the upgrade rules CSV into a catalogue entry that pairs the rule with a list
 * of percentages, one per level. A row is checked first, then its list is built by a linear or a
 * compounding routine, then both are stored under the rule's kind. After the last row, a kind left
 * without an entry is refused.
 */
#include <algorithm>
#include <cmath>
#include <utility>

#include "content/shared/game_balance_rules.h"
#include "content/shared/scientific.h"
#include "content/tables/loaders.h"
#include "engine/core/saturate.h"

namespace cindervale::content {
namespace {

// Level 0 has an entry too, at 100 percent.
constexpr int LevelCount = MaxUpgradeLevel + 1;
constexpr int BasePercent = 100;

// Rounding clears float noise: 0.05 read as a float is slightly off, yet gives exactly 5.
int WholePercent(double fraction) { return SaturatingCast<int>(std::round(fraction * 100)); }

std::vector<double> LinearPercents(double bonusPerLevel) {
  const int step = WholePercent(bonusPerLevel);
  std::vector<double> percents(LevelCount);
  for (int level = 0; level < LevelCount; ++level) {
    percents[level] = SaturatingAdd(BasePercent, SaturatingMultiply(level, step));
  }
  return percents;
}

/// Every level keeps only its three leading digits, so the player sees the very number that is used.
std::vector<double> CompoundingPercents(double bonusPerLevel) {
  // A bonus of 0.05 makes this 105, and the levels run 100, 105, 110, 115, since 105 x 105 = 11025
  // is cut to 110.
  const int growthPercent = WholePercent(bonusPerLevel + 1);
  std::vector<double> percents(LevelCount);
  std::int64_t digits = BasePercent;
  int exponent = 0;
  for (double& percent : percents) {
    percent = PowerOfTen(exponent) * static_cast<double>(digits);
    // Fits in 64 bits, as digits is below 1000 here and the other factor is an int.
    digits *= growthPercent;
    // The 2 takes back the hundredfold that a percent factor adds; each digit cut off raises the
    // exponent by one.
    for (exponent -= 2; digits >= 1000; digits /= 10) ++exponent;
  }
  return percents;
}

bool IsValid(const UpgradeRuleDefinition& rule) {
  return rule.BaseCost > 0 && rule.CostGrowth > 1 && rule.BonusPerLevel >= 0 && rule.PermanentBaseCost > 0 &&
         rule.PermanentCostGrowth > 1 && rule.PermanentBonusPerLevel >= 0;
}

}  // namespace

void LoadUpgradeRules(Catalogue& catalogue) {
  for (const BalanceCsvRow& row : BalanceCsvTable::Load("Balance/UpgradeRules")) {
    const UpgradeRuleDefinition rule{
        .Kind = row.Enum<UpgradeKind>("Kind"),
        .BaseCost = row.Double("BaseCost"),
        .CostGrowth = row.Double("CostGrowth"),
        .BonusPerLevel = row.Float("BonusPerLevel"),
        .PermanentBaseCost = row.Double("PermanentBaseCost"),
        .PermanentCostGrowth = row.Double("PermanentCostGrowth"),
        .PermanentBonusPerLevel = row.Float("PermanentBonusPerLevel"),
    };
    row.Require(IsValid(rule), "{0} 강화 수치는 양수이고 성장률은 1보다 커야 합니다.");
    const auto buildPercents = rule.Kind == UpgradeKind::FireRate ? LinearPercents : CompoundingPercents;
    std::vector<double> percents = buildPercents(rule.BonusPerLevel);
    // Each cell may be sound and the highest levels still pass the largest number there is.
    row.Require(std::ranges::all_of(percents, [](double percent) { return std::isfinite(percent); }),
                "{0} BonusPerLevel이 너무 커서 최고 레벨의 강화 수치를 나타낼 수 없습니다.");
    // Without this test the assignment below would silently replace the earlier row.
    row.Require(!catalogue.Upgrades.contains(rule.Kind), "{0}에 중복 강화 종류가 있습니다: {1}", NameOf(rule.Kind));
    catalogue.Upgrades[rule.Kind] = {rule, std::move(percents)};
  }
  for (const UpgradeKind kind : EnumValues<UpgradeKind>) {
    RequireContent(catalogue.Upgrades.contains(kind), "UpgradeRules.csv에 {0} 행이 없습니다.", NameOf(kind));
  }
}

}  // namespace cindervale::content
