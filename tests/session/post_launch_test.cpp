/*
 * Covers what the post-launch switch adds: daily refills, seasons, bounties, explorations,
 * automatic upgrades, fish, pets and skins. The tests set a wall clock and a record by hand, issue
 * commands to the game and compare the record afterwards. Changes of day or season are noticed
 * only by a tick that runs once a second, so moving the clock has no effect there until the game
 * has run a little. The last test turns the switch off and expects none of this to count.
 */
#include <limits>

#include "session/record/collection_bonuses.h"
#include "session/record/season.h"
#include "support/session_fixture.h"

namespace cindervale::test {
namespace {

using namespace session;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

Instant At(const char* text) { return ParseInstant(text).value(); }

class PostLaunchTest : public SessionTest {
 protected:
  void SetUp() override {
    switches.postLaunch = true;
    // Two days before the season changes on 27 August, so Pass(2) lands in the next one.
    clock.Set(At("2026-08-25T12:00:00Z"));
    Arrange([](PlayerProgress& progress) { progress.Gems = 0; });
  }

  /// Moves the wall clock, and lets the once-a-second tick see it.
  void Pass(double days) {
    clock.Advance(Duration::FromDays(days));
    // Slightly over a second, so that the tick falls due even when the clock itself has not moved,
    // as in Pass(0).
    RunFor(1.05);
  }
};

TEST(SeasonTest, SeasonsLastFourWeeksFromTheirEpoch) {
  // A date long before the first season belongs to season 0 and not to a negative one.
  EXPECT_EQ(SeasonIdFor(At("2020-01-01")), "season_0000");
  EXPECT_EQ(SeasonIdFor(At("2026-08-26T23:59:59Z")), "season_0000");
  EXPECT_EQ(SeasonIdFor(At("2026-08-27")), "season_0001");
  EXPECT_EQ(SeasonEndFor(At("2026-07-30")), At("2026-08-27"));
}

TEST_F(PostLaunchTest, ANewLocalDayRefillsOnceEvenIfTheClockGoesBack) {
  // The 25 kills are enough to claim mission 0.
  const auto spendTheDay = [&] {
    Progress().MineTickets = Progress().FishFreeDraws = Progress().BossRaidTickets = 0;
    Progress().SeasonKills = 25;
  };
  const auto day = [&] {
    return std::tuple(Progress().MineTickets, Progress().FishFreeDraws, Progress().BossRaidTickets,
                      Progress().SeasonKills);
  };

  spendTheDay();
  ASSERT_TRUE(game->ClaimMission(0));
  EXPECT_FALSE(game->ClaimMission(0) || game->ClaimMission(1) || game->ClaimMission(8));
  // Noon UTC on the 25th becomes 01:00 on the 26th local time, so the local day changes while the
  // wall clock stands still.
  clock.SetLocalOffset(Duration::FromHours(13));
  Pass(0);
  EXPECT_EQ(day(), std::tuple(6, 2, 3, 0));
  EXPECT_FALSE(game->IsMissionClaimed(0));
  // The refill resets the day's counters but leaves the mission's gems and season XP alone.
  EXPECT_EQ(std::pair(Progress().Gems, Progress().SeasonXp), std::pair(10, 25));

  spendTheDay();
  // Going back a day and forward again reaches no day later than the last one seen, so the spent
  // counters stay spent.
  Pass(-1);
  Pass(1);
  EXPECT_EQ(day(), std::tuple(0, 0, 0, 25));
}

TEST_F(PostLaunchTest, ANewSeasonStartsOverWithTheIncludedPass) {
  Progress().SeasonXp = 99;
  EXPECT_TRUE(game->ClaimSeasonReward(0) && game->ClaimPremiumSeasonReward(0));
  EXPECT_FALSE(game->ClaimSeasonReward(0) || game->ClaimPremiumSeasonReward(0) || game->ClaimSeasonReward(1));
  EXPECT_FALSE(game->ClaimSeasonReward(-1) || game->ClaimSeasonReward(10));
  EXPECT_EQ(Progress().Gems, 800);

  Pass(2);
  EXPECT_EQ(std::pair(Saved().SeasonId, Saved().SeasonXp), std::pair(std::string("season_0001"), 0));
  // The new season has cleared the earlier claim, and tier 0 is open even at 0 XP.
  EXPECT_TRUE(game->ClaimPremiumSeasonReward(0));

  SellPaidFeatures();
  // 28 days lead into another season, so the refusal comes from the missing pass and not from the
  // claim made above.
  Start(Duration::FromDays(28).TotalSeconds());
  EXPECT_FALSE(game->ClaimPremiumSeasonReward(0));
  EXPECT_EQ(TakeToasts().back(), "VIP 시즌 패스를 먼저 구매해 주세요");
}

TEST_F(PostLaunchTest, AWeaponTierWaitsForRoomInTheBag) {
  Progress().SeasonXp = 700;
  // Leaves room for exactly one more weapon, which the premium tier below takes.
  for (int cell = 0; cell < 15; ++cell) Progress().AddWeapon(WeaponKind::Single, WeaponGrade::D);
  EXPECT_TRUE(game->ClaimPremiumSeasonReward(7));
  EXPECT_EQ(Progress().Weapons.back().Grade, WeaponGrade::S);

  EXPECT_FALSE(game->ClaimSeasonReward(2));
  EXPECT_FALSE(game->IsSeasonRewardClaimed(2));
  EXPECT_EQ(TakeToasts().back(), "무기 칸이 가득 찼어요");
  // Merging two equal weapons frees a cell. The refused claim was not marked as used, so it now
  // succeeds.
  game->MergeWeapons(2, 3);
  EXPECT_TRUE(game->ClaimSeasonReward(2));
  EXPECT_EQ(Progress().Weapons.back().Grade, WeaponGrade::B);
}

TEST_F(PostLaunchTest, KillsCountForTheSeasonAndTheBounty) {
  const int kills = game->EnemiesRemaining();
  Progress().HuntingProgress = 29;
  EXPECT_FALSE(game->ClaimHuntingBounty());
  KillEveryone();
  // Each kill counts once for the mission and once as XP, while the bounty stops at its goal of 30
  // however many are killed.
  EXPECT_EQ(std::tuple(game->GetMissionProgress(0), Progress().SeasonXp, Progress().HuntingProgress),
            std::tuple(kills, kills, 30));

  Progress().Coins = std::numeric_limits<std::int64_t>::max() - 1;
  EXPECT_TRUE(game->ClaimHuntingBounty());
  EXPECT_EQ(Saved().Coins, std::numeric_limits<std::int64_t>::max());
  EXPECT_FALSE(game->ClaimHuntingBounty());
  EXPECT_THAT(TakeToasts(), ElementsAre("사냥 진행도 29/30", "사냥 보상 · 코인 +500 / 다이아 +25",
                                        "오늘의 사냥 보상을 이미 받았습니다"));
}

TEST_F(PostLaunchTest, AnExplorationTakesLongerAndPaysMoreFurtherOn) {
  for (const auto& [stage, seconds, coins] : {std::tuple(3, 60, 750), {4, 180, 2000}, {10, 300, 7500}}) {
    Arrange([stage = stage](PlayerProgress& progress) { progress.Stage = stage; });
    // The same command starts an exploration, refuses while it runs and claims it once its time is
    // up, to the second.
    ASSERT_TRUE(game->StartOrClaimExploration());
    EXPECT_EQ(game->ExplorationSecondsRemaining(), seconds);
    clock.AdvanceSeconds(seconds - 1);
    EXPECT_FALSE(game->CanClaimExploration() || game->StartOrClaimExploration());
    clock.AdvanceSeconds(1);
    Progress().Coins = std::numeric_limits<std::int64_t>::max() - 1;
    EXPECT_TRUE(game->CanClaimExploration() && game->StartOrClaimExploration());
    // The last reward keeps the full amount even though the coins themselves stop at the limit.
    EXPECT_EQ(std::pair(Saved().LastExplorationRewardCoins, Saved().Coins),
              std::pair(std::int64_t{coins}, std::numeric_limits<std::int64_t>::max()));
  }
  EXPECT_TRUE(Saved().LastExplorationRewardGems >= 15 && Saved().LastExplorationRewardGems <= 20);
}

TEST_F(PostLaunchTest, AutomationBuysTheCheapestUpgradeOnceASecondWithoutAWord) {
  Progress().Coins = game->GetUpgradeCost(UpgradeKind::Attack) * 2;
  Pass(0);
  EXPECT_EQ(Progress().AttackLevel, 0);

  game->ToggleAutoUpgrade();
  // Time for about three ticks, but the money covers only two upgrades. Buying attack makes its
  // next level dearer, so the other purchase goes to fire rate.
  RunFor(3.2);
  EXPECT_EQ(std::tuple(Progress().AttackLevel, Progress().FireRateLevel, Progress().IncomeLevel), std::tuple(1, 1, 0));
  EXPECT_EQ(std::pair(Progress().SeasonUpgrades, Progress().SeasonXp), std::pair(2, 16));
  EXPECT_THAT(TakeToasts(), ElementsAre("자동 강화 ON"));
}

TEST_F(PostLaunchTest, FishAreDrawnUntilTheTankIsFullAndMergeUpToTheLastSpecies) {
  int drawn = 0;
  game->FishDrawn.Subscribe([&](int) { ++drawn; });
  while (game->DrawFish(true)) {
  }
  EXPECT_FALSE(game->DrawFish(false));
  // The two free draws leave 18 places, which cost 3600 of the 3800 gems. The 200 left over would
  // pay for another draw, so it is the full tank that ends the loop.
  Progress().Gems = 200 * 19;
  while (game->DrawFish(false)) {
  }
  EXPECT_EQ(std::pair(drawn, Progress().Gems), std::pair(20, 200));
  EXPECT_GT(FullFeatureAttackMultiplier(Progress()), 1);

  // Two fish of species 11 merge into one of species 12 that keeps the second fish's id. The
  // resulting pair of 12s cannot merge, as that is the last species.
  Progress().FishInventory = {{1, 11}, {2, 11}, {3, 12}};
  TakeToasts();
  EXPECT_FALSE(game->MergeFish(1, 1));
  EXPECT_THAT(TakeToasts(), IsEmpty());
  EXPECT_FALSE(game->MergeFish(1, 3));
  EXPECT_TRUE(game->MergeFish(1, 2));
  EXPECT_FALSE(game->MergeFish(2, 3));
  EXPECT_THAT(Saved().FishInventory, ElementsAre(FishSave{2, 12}, FishSave{3, 12}));
}

TEST_F(PostLaunchTest, ASecondCopyOfAPetGivesShardsThatLevelItUp) {
  EXPECT_FALSE(game->RecruitPet() || game->UpgradePet() || game->SelectPet(0) || game->SelectPet(40));
  Progress().Gems = 300;
  ASSERT_TRUE(game->RecruitPet());
  EXPECT_GT(FullFeatureIncomeMultiplier(Progress()), 1);
  EXPECT_FALSE(game->UpgradePet());

  // Turning the reward sequence back by one makes the second recruit draw the same pet again,
  // which yields shards.
  --Progress().RewardSequence;
  ASSERT_TRUE(game->RecruitPet());
  EXPECT_TRUE(game->UpgradePet());
  EXPECT_EQ(std::pair(game->CurrentPetLevel(), game->CurrentPetShards()), std::pair(2, 0));

  // The step from 9 to 10 takes 90 of the 200 shards. The 110 left would cover that price again,
  // so the next refusal is due to the top level.
  Progress().PetLevels[Progress().SelectedPetId] = 9;
  Progress().PetShards[Progress().SelectedPetId] = 200;
  EXPECT_TRUE(game->UpgradePet());
  EXPECT_FALSE(game->UpgradePet());
  EXPECT_EQ(game->CurrentPetShards(), 110);
}

TEST_F(PostLaunchTest, SkinsAreBoughtInOrderUntilAllAreOwned) {
  EXPECT_FALSE(game->UnlockNextSkin() || game->SelectSkin(1));
  Progress().Gems = std::numeric_limits<int>::max();
  while (game->UnlockNextSkin()) {
  }
  EXPECT_EQ(TakeToasts().back(), "모든 스킨을 보유 중입니다");
  EXPECT_TRUE(game->SelectSkin(24));
}

TEST_F(PostLaunchTest, WithoutTheSwitchNothingIsCountedOrAdded) {
  switches.postLaunch = false;
  Start();
  Progress().UnlockedSkinCount = 10;
  Progress().Coins = 10'000;
  Progress().AutoUpgradeEnabled = true;
  KillEveryone();
  Pass(0);
  game->BuyUpgrade(UpgradeKind::Attack);

  // The one attack level is the purchase made by hand. The automatic upgrade stayed idle, and the
  // ten skins add nothing to either multiplier.
  EXPECT_EQ(std::tuple(Progress().AttackLevel, Progress().SeasonXp, Progress().HuntingProgress), std::tuple(1, 0, 0));
  EXPECT_EQ(FullFeatureAttackMultiplier(Progress()) * FullFeatureIncomeMultiplier(Progress()), 1);
}

}  // namespace
}  // namespace cindervale::test
