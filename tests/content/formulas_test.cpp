/*
 * Checks the balance arithmetic at ordinary points and at the ends of the number ranges, where
 * results must stop at a limit instead of overflowing. Sample runs a curve over several inputs so
 * that one line shows its shape. Where the shipped numbers would get in the way, a test first
 * writes its own rules or table rows, so that its results can be worked out by hand.
 */
#include <limits>

#include "content/shared/player_progress.h"
#include "content/soft_launch_content.h"
#include "content/tarrowind_balance.h"
#include "engine/core/errors.h"
#include "support/content_fixture.h"

namespace cindervale::content {
namespace {

using namespace test;
using namespace testing;

using Content = SoftLaunchContent;
using Balance = TarrowindBalance;
using Formulas = ContentTest;

constexpr std::int64_t MostCoins = std::numeric_limits<std::int64_t>::max();
constexpr int HighestInt = std::numeric_limits<int>::max();
constexpr int LowestInt = std::numeric_limits<int>::min();

template <class Curve>
auto Sample(Curve curve, std::initializer_list<int> points) {
  std::vector<decltype(curve(0))> values;
  for (const int point : points) values.push_back(curve(point));
  return values;
}

TEST(BalanceCurves, PricesRiseAndSaturate) {
  // The price at level 123, 8.01e18, is still under the int64 limit of about 9.22e18; from 124 on
  // it stays at that limit.
  EXPECT_THAT(Sample(Balance::CashUpgradeCost, {-1, 1, 123, 124, 5000}),
              ElementsAre(50, 68, 8010000000000000000, MostCoins, MostCoins));
  EXPECT_THAT(Sample(Balance::RebirthUpgradeCost, {0, 1, 2, 3, 4, 9, HighestInt}),
              ElementsAre(3, 9, 17, 27, 39, 119, 14400000));
  const auto attack = [](int level) { return Balance::RebirthUpgradeValuePercent(UpgradeKind::Attack, level); };
  EXPECT_THAT(Sample(attack, {-1, 1, 10, 100, 14500}),
              ElementsAre(0, 5, 62, 13000, std::numeric_limits<double>::max()));
  EXPECT_EQ(Balance::RebirthUpgradeValuePercent(UpgradeKind::FireRate, 20000), 75000);
}

TEST(BalanceCurves, EnemiesTripleEachStageInTwoDigits) {
  // Each stage triples the one before and cuts the result to two digits: 540 becomes 1620 and then
  // 1600 at stage 5, and 360000 at stage 10 becomes 1080000 and then 1000000. Cutting only once at
  // the end would give 1100000 for stage 11.
  EXPECT_THAT(Sample(Balance::StageMoney, {LowestInt, 2, 5, 11, 38, 39}),
              ElementsAre(20, 60, 1600, 1000000, 5400000000000000000, MostCoins));
  const auto health = [](int stage) { return Balance::StageHealthValue(stage).ToString(); };
  EXPECT_THAT(Sample(health, {0, 2, 3, 12, 100, 5000, 9000}),
              ElementsAre("144", "430", "1.2a", "21b", "5.4p", "4.2e2354", "4.2e2354"));
  EXPECT_EQ(Balance::MainEnemyHealthValue(1, 3).ToString(), "5.04a");
  EXPECT_THAT(Sample([](int tier) { return Balance::MainEnemyMoney(1, tier); }, {1, 9}), ElementsAre(36, 2000));
  EXPECT_EQ(Balance::MainEnemyMoney(50, 0), MostCoins);
  EXPECT_THAT(Sample(Balance::MonsterHealth, {0, 2, 3, 7, HighestInt}),
              ElementsAre(225, 670, 2000, 160000, std::numeric_limits<float>::max()));
  EXPECT_THAT(Sample(Balance::BossHealth, {1, 3}), ElementsAre(50000, 1200000));
  EXPECT_THAT(Sample(Balance::UnlockedSkinMoney, {1, 2, 30}), ElementsAre(0, 5, 1500));
}

TEST(BalanceCurves, TierRollsFollowTheRoundAndNeverGiveTheBoss) {
  // Rounds and rolls out of range act like the nearest valid ones. NaN gives tier 0 even in round
  // 5, where the lowest roll gives 1.
  const std::tuple<int, float, int> cases[] = {{1, 0.79f, 0}, {1, 0.8f, 1}, {5, -1, 1}, {5, 0.5f, 2},
                                               {0, 0.5f, 0},  {9, 2, 2},    {5, NAN, 0}};
  for (const auto& [round, roll, tier] : cases)
    EXPECT_EQ(Balance::TreeDegree(round, roll), tier) << round << " " << roll;
}

TEST(WeaponLevels, AreClampedExceptForThePrice) {
  WeaponDefinition gun;
  gun.Damage = gun.DamagePerLevel = 2;
  gun.Interval = 0.5f;
  gun.IntervalPerLevel = 0.1f;
  gun.UpgradeBaseCost = gun.UpgradeCostPerLevel = gun.MaxUpgradeLevel = 10;
  EXPECT_THAT(Sample([&](int level) { return gun.DamageAtLevel(level); }, {-1, 99}), ElementsAre(2, 22));
  // 0.5 - 0.1 * 10 is below zero, so the floor of 0.01 applies.
  EXPECT_EQ(gun.IntervalAtLevel(10), 0.01f);
  // The price is not clamped to the nearest level: at the maximum of 10 there is nothing left to
  // buy, so it is 0.
  EXPECT_THAT(Sample([&](int level) { return gun.UpgradeCostAtLevel(level); }, {-1, 9, 10}), ElementsAre(0, 100, 0));
}

TEST_F(Formulas, UpgradeValuesCompoundInThreeDigitsExceptFireRate) {
  const std::string shipped = ShippedTable("UpgradeRules");
  WriteTable("UpgradeRules", shipped.substr(0, shipped.find("\nAttack")) +
                                 "\nAttack,1,2,0.1,1,2,0\nFireRate,1,2,0.05,1,2,0\nIncome,1,2,0.015,1,2,0");
  const auto percentOf = [](UpgradeKind kind) {
    return [kind](int level) { return Content::UpgradeValuePercent(kind, level); };
  };
  // The value is cut to a whole percent at every level: 133 * 1.1 = 146.3 gives 146. Level 9
  // therefore gets 233, where a single cut at the end would give 235.
  EXPECT_THAT(Sample(percentOf(UpgradeKind::Attack), {-1, 1, 3, 4, 9}), ElementsAre(100, 110, 133, 146, 233));
  // Fire rate adds 5 per level instead and stops growing at level 5000: 100 + 5 * 5000 = 25100.
  EXPECT_THAT(Sample(percentOf(UpgradeKind::FireRate), {2, 6000}), ElementsAre(110, 25100));
  EXPECT_EQ(Content::UpgradeValuePercent(UpgradeKind::Income, 1), 101);
  EXPECT_FLOAT_EQ(Content::UpgradeMultiplier(UpgradeKind::Attack, 1, 10), 1.1f * 1.62f);
  EXPECT_EQ(Content::UpgradeMultiplier(UpgradeKind::Attack, 5000, 15000), std::numeric_limits<float>::max());
  EXPECT_EQ(MessageThrown<KeyNotFoundError>([] { Content::UpgradeCost(UpgradeKind{7}, 0); }),
            "강화 밸런스가 없습니다: 7");
}

TEST_F(Formulas, DrawsFollowTheWeightsAndMergesRaiseTheGrade) {
  WriteTable("WeaponDrawPool", "WeaponId,Weight\n3,1\n1,1\n2,2");
  // Weights 1, 1 and 2 split the range at 0.25 and 0.5 in row order, not by id, and a roll on a
  // border takes the later row. NaN ends at the last row.
  const std::pair<float, int> draws[] = {{-3, 3}, {0, 3}, {0.25f, 1}, {0.5f, 2}, {1, 2}, {NAN, 2}};
  for (const auto& [roll, id] : draws) EXPECT_EQ(Content::RollWeapon(roll).Id, id) << roll;

  EXPECT_EQ(&Content::RollMergedWeapon(WeaponGrade::A, 3), &Content::GetWeapon(WeaponKind::Explosive, WeaponGrade::S));
  EXPECT_THROW(Content::RollMergedWeapon(WeaponGrade::S, 0), ArgumentError);
  EXPECT_THROW(Content::RollMergedWeapon(WeaponGrade::D, EnumCount<WeaponKind>), ArgumentError);

  WeaponSave first{1, 0, 0, WeaponKind::Single, WeaponGrade::C};
  WeaponSave second{2, 0, 0, WeaponKind::Shotgun, WeaponGrade::C};
  // The kinds may differ, but the grades must match, a higher grade must exist, and a weapon
  // cannot merge with itself.
  EXPECT_TRUE(Content::CanMerge(&first, &second));
  EXPECT_FALSE(Content::CanMerge(&first, &first));
  first.Grade = second.Grade = WeaponGrade::S;
  EXPECT_FALSE(Content::CanMerge(&first, &second));
}

TEST_F(Formulas, WavesAndRewardsGrowWithinTheirBounds) {
  SetRule("MainWaveBaseEnemyCount", "2");
  SetRule("MainWaveEnemyCountPerStage", "3");
  SetRule("MainWaveMaxEnemyCount", "7");
  SetRule("ChallengeBaseCoinReward", "10");
  SetRule("ChallengeRewardMultiplierPerLevel", "2");
  SetRule("RebirthRewardExponent", "2");
  WriteTable("LobbyUnlocks", WithRow(ShippedTable("LobbyUnlocks"), "Rebirth", "Rebirth,MaxStage,3,x"));

  // The cap of 7 applies before the second argument multiplies: stage 2 gives (2 + 3) * 2 = 10,
  // and the highest stage 7 * 2 = 14.
  EXPECT_THAT(Sample([](int stage) { return Content::MainWaveEnemyCount(stage, 2); }, {1, 2, HighestInt}),
              ElementsAre(4, 10, 14));
  EXPECT_THAT(Sample(Content::ChallengeEnemyCoinReward, {0, 3, HighestInt}), ElementsAre(10, 40, MostCoins));
  EXPECT_EQ(Content::ChallengeDuration(HighestInt), Content::Rules().ChallengeMinimumDurationSeconds);
  // The reward is zero below the unlock stage of 3; at that stage the base is 3 - 1 + 12 = 14,
  // which the exponent squares.
  EXPECT_THAT(Sample([](int stage) { return Content::RebirthPointReward(stage, 12); }, {2, 3, HighestInt}),
              ElementsAre(0, 14 * 14, HighestInt));
  const int rows = Content::StageCycleCount();
  EXPECT_THAT(Sample(Content::StageCycleIndex, {1, rows, rows + 1, 0}), ElementsAre(0, rows - 1, 0, rows - 1));
}

TEST_F(Formulas, TheChallengeUnlocksAtTheAttackLevelThePlayerSees) {
  PlayerProgress player;
  // The stored level is one lower than the level shown, so the unlock comes at the rule's value
  // minus one.
  player.AttackLevel = Content::Rules().ChallengeUnlockAttackLevel - 2;
  EXPECT_FALSE(Content::IsLobbyFeatureUnlocked(LobbyFeatureId::Challenge, player));
  ++player.AttackLevel;
  EXPECT_TRUE(Content::IsLobbyFeatureUnlocked(LobbyFeatureId::Challenge, player));
}

}  // namespace
}  // namespace cindervale::content
