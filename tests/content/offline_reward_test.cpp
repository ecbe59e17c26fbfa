/*
 * Works the offline reward out by hand-sized numbers, from the time away through the rounds
 * cleared to the coins spent. The fixture fixes the rules and the player's last-seen time, After
 * computes a reward without touching the player, and Apply then pays it into the record. The tests
 * vary the time away or the player's progress and weapons.
 */
#include "content/offline_reward.h"

#include <limits>

#include "support/content_fixture.h"

namespace cindervale::content {
namespace {

using namespace test;
using namespace testing;

/// One gun of 10 damage a second against rounds of 1, 2, 3, 4 and 5 + 1 enemies, each of 144 health and 20 coins.
class Offline : public ContentTest {
 protected:
  Offline() {
    SetRule("OfflineRewardCapMinutes", "60");
    SetRule("OfflineRewardMinimumSeconds", "10");
    SetRule("OfflineDpsBalanceMultiplier", "0.5");
    SetRule("MainWaveBaseEnemyCount", "1");
    SetRule("MainWaveMaxEnemyCount", "1");
    SetRule("MainWaveCrowdMultiplier", "1");
    // The starter gun is of grade D, so the 0.5 multiplier turns its 20 into 10 damage a second.
    WriteTable("OfflineWeaponDps", "Grade,Dps\nD,20\nC,1\nB,1\nA,1\nS,1");
    player = PlayerProgress();
    player.Normalize();
    player.Coins = 0;
    // The stamp comes from the same clock that After adds to, so the span measured is exactly the
    // seconds passed in.
    player.LastSeenUtc = clock.UtcNow().ToString();
  }

  OfflineReward After(double seconds) const {
    return OfflineRewardCalculator::Calculate(player, clock.UtcNow() + Duration::FromSeconds(seconds));
  }

  PlayerProgress player;
};

TEST_F(Offline, CountsWholeSecondsBetweenTheMinimumAndTheCap) {
  // A clock set back counts nothing, 9.9 falls short of the minimum, 70.9 loses its fraction, and
  // the last stops at 60 x 60 = 3600.
  const std::pair<double, int> cases[] = {{-500, 0}, {9.9, 0}, {10, 10}, {70.9, 70}, {1e10, 3600}};
  for (const auto& [away, counted] : cases) EXPECT_EQ(After(away).Seconds, counted);
  player.LastSeenUtc = "yesterday";
  EXPECT_FALSE(After(100).HasReward());
}

TEST_F(Offline, ClimbsTowardTheBestPositionAndBuysTheLowestUpgrades) {
  player.MaxStage = 9;
  player.BoostUntilStage = 2;
  const OfflineReward reward = After(240);  // 2400 damage: the first stage takes 2304 and the next round 430

  EXPECT_EQ(reward.ClearedRounds, 5);
  EXPECT_EQ(reward.DefeatedEnemies, 16);
  EXPECT_EQ(reward.GrossCoins, 320);
  EXPECT_FALSE(reward.ReachedMaximumProgress());

  OfflineRewardCalculator::Apply(player, reward);
  EXPECT_THAT(std::pair(player.Stage, player.Round), Pair(2, 1));
  EXPECT_THAT((std::vector{player.AttackLevel, player.FireRateLevel, player.IncomeLevel}), ElementsAre(2, 2, 1));
  // Three first levels at 50 and two second levels at 68 cost 286, and the 34 left cannot buy a
  // third 68.
  EXPECT_EQ(player.Coins, 320 - 3 * 50 - 2 * 68);
  EXPECT_EQ(player.BoostUntilStage, 0);
  EXPECT_TRUE(player.HasCompletedFirstAttackUpgradeTutorial);
}

TEST_F(Offline, RepeatsTheBestRoundWithoutPassingIt) {
  player.MaxRound = 2;
  const OfflineReward reward = After(110);  // 1100 damage: 144, and then three times 288
  EXPECT_EQ(reward.ClearedRounds, 4);
  EXPECT_EQ(reward.GrossCoins, 140);
  EXPECT_TRUE(reward.ReachedMaximumProgress());
}

TEST_F(Offline, EarnsNothingUnarmedAndSaturatesWhenOverwhelming) {
  player.AttackLevel = player.FireRateLevel = player.IncomeLevel = 5000;
  player.PermanentAttackLevel = player.PermanentIncomeLevel = 15000;
  // With coins already held, adding a reward at the limit would overflow unless the sum saturates
  // too.
  player.Coins = 5;
  OfflineRewardCalculator::Apply(player, After(3600));
  EXPECT_EQ(player.Coins, std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(player.AttackLevel, 5000);

  player.EquippedWeaponIds.fill(PlayerProgress::NoWeapon);
  // Time away alone makes a reward, even one that brings no coins.
  EXPECT_TRUE(After(3600).HasReward());
  EXPECT_EQ(After(3600).GrossCoins, 0);
}

}  // namespace
}  // namespace cindervale::content
