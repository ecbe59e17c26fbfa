/*
 * Works out costs, health, rewards and bonuses from constant tables and growth formulas. Public
 * methods clamp their level, stage or index first, then read a table or compute a value, so odd
 * input gets the nearest valid answer. Growing curves are cut to two or three significant digits,
 * either in integers as digits and a power of ten or through TruncateToSignificantDigits. The one
 * thing built at run time is the list of stage health, made on first use and then shared.
 */
#include "content/tarrowind_balance.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "content/shared/player_progress.h"
#include "content/shared/scientific.h"
#include "engine/core/saturate.h"

namespace cindervale::content {
namespace {

// The answer for levels and stages whose true value no longer fits in 64 bits.
constexpr std::int64_t LargestCoins = std::numeric_limits<std::int64_t>::max();
constexpr double LargestDouble = std::numeric_limits<double>::max();
constexpr float LargestFloat = std::numeric_limits<float>::max();

/// About 50 x 1.38^level, for as long as that fits in 64 bits.
// clang-format off
constexpr std::int64_t CashUpgradeCosts[] = {
    50, 68, 95, 131, 181, 250, 345, 476, 657, 907, 1250, 1720, 2380, 3290, 4540, 6260, 8650, 11900, 16400, 22700, 31300,
    43200, 59700, 82400, 113000, 157000, 216000, 299000, 412000, 569000, 785000, 1080000, 1490000, 2060000, 2850000,
    3930000, 5420000, 7490000, 10300000, 14200000, 19600000, 27100000, 37400000, 51700000, 71300000, 98500000,
    135000000, 187000000, 258000000, 357000000, 493000000, 680000000, 939000000, 1290000000, 1780000000, 2460000000,
    3400000000, 4690000000, 6480000000, 8950000000, 12300000000, 17000000000, 23500000000, 32400000000, 44700000000,
    61800000000, 85300000000, 117000000000, 162000000000, 224000000000, 309000000000, 426000000000, 589000000000,
    813000000000, 1120000000000, 1540000000000, 2130000000000, 2940000000000, 4060000000000, 5610000000000,
    7740000000000, 10600000000000, 14700000000000, 20300000000000, 28100000000000, 38700000000000, 53500000000000,
    73800000000000, 101000000000000, 140000000000000, 194000000000000, 267000000000000, 369000000000000,
    510000000000000, 704000000000000, 971000000000000, 1340000000000000, 1850000000000000, 2550000000000000,
    3520000000000000, 4860000000000000, 6710000000000000, 9260000000000000, 12700000000000000, 17600000000000000,
    24300000000000000, 33500000000000000, 46300000000000000, 63900000000000000, 88200000000000000, 121000000000000000,
    168000000000000000, 231000000000000000, 320000000000000000, 441000000000000000, 609000000000000000,
    841000000000000000, 1160000000000000000, 1600000000000000000, 2210000000000000000, 3050000000000000000,
    4210000000000000000, 5810000000000000000, 8010000000000000000,
};
// clang-format on

constexpr int StageGrowth = 3;
// Stage 1 keeps all three digits; cutting to two starts with stage 2, where 432 becomes 430.
constexpr int FirstStageHealth = 144;
constexpr int FirstStageMoney = 20;

/// Each stage pays three times the one before, cut to two significant digits.
constexpr auto StageMoneyWithinLong = [] {
  // The row starts 20, 60, 180, 540, 1600, as 54 x 3 = 162 is cut to 16. Entry 38 is 5.4e18, the
  // last that fits: a 39th would overflow, which does not compile in a constant expression.
  std::array<std::int64_t, 38> money{FirstStageMoney};
  std::int64_t digits = FirstStageMoney;
  std::int64_t scale = 1;
  for (std::size_t stage = 1; stage < money.size(); ++stage) {
    for (digits *= StageGrowth; digits >= 100; digits /= 10) scale *= 10;
    money[stage] = digits * scale;
  }
  return money;
}();

/// The percent chance of each tier, by round.
constexpr std::array<float, 4> TreeDegreeRates[] = {
    {80, 20, 0, 0}, {50, 45, 5, 0}, {20, 55, 25, 0}, {5, 35, 60, 0}, {0, 15, 85, 0},
};
// Factors on a stage's base health and money, indexed by tier. The last entry of each belongs to
// BossDegree.
constexpr double TreeDegreeHealth[] = {1, 1.8, 3, 35};
constexpr float TreeDegreeMoney[] = {1, 1.8f, 3, 100};

// Each pet gives three times the one before.
constexpr int PetMoneyPercents[] = {2, 6, 18, 54, 162, 486, 1458, 4374, 13122, 39366};
constexpr int FishDamagePercents[] = {4, 10, 25, 62, 160, 390, 980, 2400, 6100, 15000, 38000, 95000, 240000};
constexpr int FishCriticalChances[] = {1, 2, 6, 16, 39, 98, 240, 610, 1500, 3800, 9500, 24000, 60000};
constexpr int FishCriticalValues[] = {8, 20, 50, 120, 310, 780, 2000, 4900, 12000, 31000, 76000, 190000, 480000};

/// The nearest entry for an index outside the table.
template <class Table>
const auto& ClampedAt(const Table& table, int index) {
  // The table must not be empty, or the upper bound would fall below the lower. The result refers
  // into the table, so it lives only as long as the table does.
  return table[std::clamp(index, 0, static_cast<int>(std::size(table)) - 1)];
}

/// Stages, rounds and challenge levels count from 1.
int StepsAfterFirst(int ordinal) { return std::max(ordinal, 1) - 1; }

std::vector<InfiniteNumber> BuildStageHealthValues() {
  std::vector<InfiniteNumber> values(TarrowindBalance::MaxStage);
  int digits = FirstStageHealth;
  int exponent = 0;
  for (InfiniteNumber& value : values) {
    value = InfiniteNumber::FromSignificantDigits(digits, exponent);
    // Tripling 144 gives 432, kept as 43 with exponent 1; the next step gives 129, kept as 12 with
    // exponent 2.
    for (digits *= StageGrowth; digits >= 100; digits /= 10) ++exponent;
  }
  return values;
}

}  // namespace

std::int64_t TarrowindBalance::CashUpgradeCost(int level) {
  // std::ssize is signed, so a negative level compares as small and is clamped to the first cost
  // instead of passing for a huge one.
  return level < std::ssize(CashUpgradeCosts) ? ClampedAt(CashUpgradeCosts, level) : LargestCoins;
}

std::int64_t TarrowindBalance::RebirthUpgradeCost(int level) {
  constexpr double FirstCost = 3;
  constexpr double CostExponent = 1.6;
  // Clamping comes before the + 1, which would overflow at the largest int. Level 0 costs 3, and
  // level 9 costs 3 x 10^1.6 = 119.4, cut to 119.
  const double cost = FirstCost * std::pow(std::clamp(level, 0, MaxPermanentLevel) + 1, CostExponent);
  return std::max<std::int64_t>(1, SaturatingCast<std::int64_t>(TruncateToSignificantDigits(cost, 3)));
}

double TarrowindBalance::RebirthUpgradeValuePercent(UpgradeKind kind, int level) {
  constexpr double FireRatePercentPerLevel = 5;
  constexpr double LogOfGrowth = 0.04879016416943205;       // ln 1.05
  constexpr double LogOfLargestFactor = 705.1775427073959;  // ln(LargestDouble / 100)

  const int levels = std::clamp(level, 0, MaxPermanentLevel);
  if (kind == UpgradeKind::FireRate) return FireRatePercentPerLevel * levels;
  const double logOfFactor = levels * LogOfGrowth;
  // Beyond this the multiplication by 100 would leave the range of a double. It is reached at
  // level 14454, short of MaxPermanentLevel.
  if (logOfFactor >= LogOfLargestFactor) return LargestDouble;
  // The result is the gain alone, without the base 100. Level 50 gives 1.05^50 = 11.467, so 1046
  // percent, cut to 1040.
  return TruncateToSignificantDigits(std::floor((std::exp(logOfFactor) - 1) * 100), 3);
}

InfiniteNumber TarrowindBalance::StageHealthValue(int stage) {
  static const std::vector<InfiniteNumber> StageHealthValues = BuildStageHealthValues();
  return ClampedAt(StageHealthValues, StepsAfterFirst(stage));
}

std::int64_t TarrowindBalance::StageMoney(int stage) {
  // The test guards only the upper end; StepsAfterFirst turns zero and negative stages into the
  // first.
  return stage <= std::ssize(StageMoneyWithinLong) ? StageMoneyWithinLong[StepsAfterFirst(stage)] : LargestCoins;
}

InfiniteNumber TarrowindBalance::MainEnemyHealthValue(int stage, int degree) {
  return StageHealthValue(stage).Multiply(ClampedAt(TreeDegreeHealth, degree));
}

std::int64_t TarrowindBalance::MainEnemyMoney(int stage, int degree) {
  // Resolves to this class's own SaturatingMultiply, which takes a float factor and rounds: stage
  // 1 at tier 1 pays 20 x 1.8 = 36.
  return SaturatingMultiply(StageMoney(stage), ClampedAt(TreeDegreeMoney, degree));
}

int TarrowindBalance::TreeDegree(int round, float normalizedRoll) {
  // Keeps the target below 100, the sum of each row of rates, so a roll of 1 still lands in a
  // tier.
  constexpr float HighestRoll = 0.999999f;
  const auto& rates = ClampedAt(TreeDegreeRates, StepsAfterFirst(round));
  const float target = std::clamp(normalizedRoll, 0.0f, HighestRoll) * 100;
  float reached = 0;
  for (int degree = 0; degree < std::ssize(rates); ++degree) {
    reached += rates[degree];
    // In round 2 a roll of 0.6 passes 50 and stops at 95, giving tier 1. The strict comparison
    // means a tier with no chance is not picked: in round 5 a roll of 0 goes on to tier 1.
    if (target < reached) return degree;
  }
  // Reached when the roll is NaN, which fails every comparison above.
  return 0;
}

// Level 1 is the bare 225; then come 670 and 2000, cut from 675 and 2010.
float TarrowindBalance::MonsterHealth(int level) { return GeometricHealth(225, 3, StepsAfterFirst(level)); }
float TarrowindBalance::BossHealth(int level) { return GeometricHealth(50000, 5, StepsAfterFirst(level)); }

int TarrowindBalance::SkinPrice(int skinIndex) {
  // The first skin costs nothing, and each later one 100 more.
  return std::clamp(skinIndex, 0, PlayerProgress::MaxSkinCount - 1) * 100;
}
int TarrowindBalance::UnlockedSkinDamage(int unlockedCount) { return SumLinearSkinStat(unlockedCount, 16); }
int TarrowindBalance::UnlockedSkinSpeed(int unlockedCount) { return SumLinearSkinStat(unlockedCount, 10); }
int TarrowindBalance::UnlockedSkinMoney(int unlockedCount) { return SumLinearSkinStat(unlockedCount, 5); }

int TarrowindBalance::SumLinearSkinStat(int unlockedCount, int perIndex) {
  const int skins = std::clamp(unlockedCount, 1, PlayerProgress::MaxSkinCount);
  // Sums perIndex x index over the skins, counting from 0: 4 skins at 16 give 16 x (0 + 1 + 2 + 3)
  // = 96. The namespace is spelled out because the member of the same name would otherwise be
  // chosen.
  return engine::SaturatingMultiply(perIndex, skins * (skins - 1) / 2);
}

int TarrowindBalance::PetMoney(int petId) { return ClampedAt(PetMoneyPercents, petId); }
int TarrowindBalance::FishDamage(int species) { return ClampedAt(FishDamagePercents, species); }
int TarrowindBalance::FishCriticalChance(int species) { return ClampedAt(FishCriticalChances, species); }
int TarrowindBalance::FishCriticalValue(int species) { return ClampedAt(FishCriticalValues, species); }

double TarrowindBalance::TruncateToSignificantDigits(double value, int digits) {
  // Keeps a value that rounding left a hair below a round number from losing a digit.
  constexpr double Nudge = 1e-12;
  // Written as a negation so that NaN also ends here, before the logarithm.
  if (!(value > 0)) return 0;
  if (std::isinf(value)) return LargestDouble;
  // The unit is the place of the last digit kept: for 1046 and three digits it is 10, and 104.6
  // units are cut to 104.
  const double unit = PowerOfTen(FloorToInt(std::log10(value)) - digits + 1);
  return unit * std::floor(value / unit + Nudge);
}

float TarrowindBalance::GeometricHealth(double initial, double growth, int steps) {
  double value = initial;
  // Stops once the value reaches the largest float, so a huge level does not cost a huge number of
  // rounds.
  for (int step = 0; step < steps && value < LargestFloat; ++step) {
    value = TruncateToSignificantDigits(value * growth, 2);
  }
  return static_cast<float>(std::min<double>(value, LargestFloat));
}

std::int64_t TarrowindBalance::SaturatingMultiply(std::int64_t value, float multiplier) {
  // A negative multiplier counts as 0, and the outer maximum does the same for a negative value.
  return std::max<std::int64_t>(0, RoundToInt<std::int64_t>(static_cast<double>(value) * std::max(multiplier, 0.0f)));
}

}  // namespace cindervale::content
