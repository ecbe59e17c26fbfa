/*
 * Exercises the player's economy through the game's public calls: upgrades, weapon draws, moves
 * and merges, rebirths, attendance, buffs, the gem bank and reward rolls. Most tests arrange a
 * saved record, make calls, and compare the live record, the saved one or the toasts. Ads and the
 * clock are steered by the fixture, so waiting for a day or an answer takes no real time.
 */
#include <limits>

#include "session/core/reward_roll.h"
#include "support/session_fixture.h"

namespace cindervale::test {
namespace {

using namespace session;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

using EconomyTest = SessionTest;
using Content = SoftLaunchContent;
constexpr int MostInt = std::numeric_limits<int>::max();
constexpr int None = PlayerProgress::NoWeapon;

TEST_F(EconomyTest, UpgradesCostWhatTheySayAndStopAtTheirCaps) {
  // Exactly the price of one upgrade, so the first purchase leaves 0 and the second is refused.
  Arrange([](PlayerProgress& progress) { progress.Coins = Content::UpgradeCost(UpgradeKind::FireRate, 0); });
  EXPECT_TRUE(game->BuyUpgrade(UpgradeKind::FireRate));
  EXPECT_EQ(Progress().Coins, 0);
  EXPECT_FALSE(game->BuyUpgrade(UpgradeKind::FireRate));
  EXPECT_FALSE(game->BuyPermanentUpgrade(UpgradeKind::Attack));

  Progress().Coins = std::numeric_limits<std::int64_t>::max();
  Progress().RebirthPoints = MostInt;
  // Both levels stand one below their caps of 5000 and 15,000. The first pass of the loop buys the
  // last level and the second is refused despite ample funds.
  Progress().AttackLevel = 4999;
  Progress().PermanentIncomeLevel = 14'999;
  for (const bool expected : {true, false}) {
    EXPECT_EQ(game->BuyUpgrade(UpgradeKind::Attack), expected);
    EXPECT_EQ(game->BuyPermanentUpgrade(UpgradeKind::Income), expected);
  }
  EXPECT_THAT(TakeToasts(),
              ElementsAre("코인이 부족합니다", "환생 포인트가 부족합니다", "최대 레벨입니다", "최대 레벨입니다"));
}

TEST_F(EconomyTest, DrawsFillTheBagAndThenCostNothing) {
  // Pays for one draw more than the 16 cells can hold. The price of one draw must be left over,
  // which shows that the refused draw took nothing.
  Arrange([](PlayerProgress& progress) { progress.Gems = Content::WeaponDrawCost() * 17; });
  std::vector<int> drawn;
  game->WeaponDrawn.Subscribe([&](int id) { drawn.push_back(id); });
  while (game->DrawWeapon()) {
  }

  EXPECT_THAT(drawn, ::testing::ElementsAreArray(Progress().WeaponSlots));
  EXPECT_EQ(Progress().Gems, Content::WeaponDrawCost());
  EXPECT_EQ(TakeToasts().back(), "무기 칸이 가득 찼어요");
  EXPECT_FALSE(game->UnequipWeapon(1));
  EXPECT_TRUE(game->EquipWeapon(drawn[5], 0)) << "A swap needs no free cell.";
  // The weapon that was in hand takes over cell 5, which the drawn one has just left.
  EXPECT_EQ(Progress().WeaponSlots[5], 1);
}

TEST_F(EconomyTest, WeaponsMoveBetweenSlotsAndCells) {
  Arrange([](PlayerProgress& progress) { progress.AddWeapon(WeaponKind::Shotgun, WeaponGrade::C); });
  EXPECT_TRUE(game->EquipWeapon(2, 2));
  // Weapon 1 moves from slot 0 to slot 2, and weapon 2, which held slot 2, takes slot 0 in
  // exchange.
  EXPECT_TRUE(game->EquipWeapon(1, 2));
  EXPECT_THAT(Progress().EquippedWeaponIds, ElementsAre(2, None, 1));

  EXPECT_TRUE(game->MoveWeaponToEmptyCell(1, 7));
  // Cell 7 already holds weapon 1, so weapon 2 falls back to cell 0. The swap after it exchanges
  // the two cells.
  EXPECT_TRUE(game->UnequipWeapon(2, 7));
  EXPECT_TRUE(game->SwapWeaponCells(1, 2));
  EXPECT_EQ(Progress().WeaponBagCell(1), 0);
  EXPECT_EQ(Progress().WeaponBagCell(2), 7);

  // Refused in turn: a cell taken by weapon 2, a cell past the last one, 15, and no weapon at all.
  // The chain of || is false only if every call is.
  EXPECT_FALSE(game->MoveWeaponToEmptyCell(1, 7) || game->MoveWeaponToEmptyCell(1, 16) ||
               game->MoveWeaponToEmptyCell(None, 3));
  EXPECT_FALSE(game->EquipWeapon(1, 3) || game->EquipWeapon(9, 0) || game->UnequipWeapon(None) ||
               game->SwapWeaponCells(1, 1));
  EXPECT_THAT(TakeToasts(), IsEmpty());
}

TEST_F(EconomyTest, AMergeKeepsTheTargetsPlaceAndTheHigherLevel) {
  Arrange([](PlayerProgress& progress) {
    progress.FindWeapon(1)->UpgradeLevel = 4;
    for (const auto grade : {WeaponGrade::D, WeaponGrade::S, WeaponGrade::S})
      progress.AddWeapon(WeaponKind::Single, grade);
  });
  // Refused in turn: a weapon with itself, different grades, two of the top grade, and an id that
  // does not exist.
  EXPECT_FALSE(game->MergeWeapons(1, 1) || game->MergeWeapons(1, 3) || game->MergeWeapons(3, 4) ||
               game->MergeWeapons(1, 9));
  EXPECT_THAT(TakeToasts(), Each("같은 등급의 무기끼리만 합성할 수 있어요"));

  // The second argument is the target. It keeps its id and cell, rises from D to C and takes over
  // level 4, while weapon 1 is used up even though it was equipped.
  ASSERT_TRUE(game->MergeWeapons(1, 2));
  const WeaponSave merged = *Progress().FindWeapon(2);
  EXPECT_EQ(merged.Grade, WeaponGrade::C);
  EXPECT_EQ(merged.UpgradeLevel, 4);
  EXPECT_GE(merged.Kind, WeaponKind::Piercing);
  EXPECT_EQ(Progress().WeaponBagCell(2), 0);
  EXPECT_FALSE(Progress().FindWeapon(1) || Progress().IsEquipped(1));
}

TEST_F(EconomyTest, TheTutorialFollowsItsWeaponThroughAMergeIntoTheRightHand) {
  Arrange([](PlayerProgress& progress) {
    progress.HasClearedFirstChallenge = true;
    progress.Gems = 1;
  });
  int reports = 0;
  PublisherAnalytics::TutorialCompleted.Subscribe([&](int, std::string_view) { ++reports; });

  game->EnsureEarlyTutorialWeaponDrawFunds();
  ASSERT_TRUE(game->DrawWeapon());
  // The first call raised the single gem to the price of one draw, which was then spent. This one
  // must add nothing, so the gems stay at 0.
  game->EnsureEarlyTutorialWeaponDrawFunds();
  EXPECT_EQ(Progress().Gems, 0);

  // The drawn weapon disappears into weapon 1, which from here on is the one the tutorial watches.
  ASSERT_TRUE(game->MergeWeapons(Progress().TutorialDrawnWeaponInstanceId, 1));
  game->EquipWeapon(1, 2);
  EXPECT_FALSE(Progress().HasCompletedEarlyTutorial);
  // Slot 1 completes the tutorial. Leaving it and coming back must not report the completion a
  // second time.
  for (const int slot : {1, 0, 1}) game->EquipWeapon(1, slot);
  EXPECT_TRUE(Saved().HasCompletedEarlyTutorial);
  EXPECT_EQ(reports, 1);
}

TEST_F(EconomyTest, ARebirthRestartsTheClimbAndKeepsTheRest) {
  Start();
  EXPECT_FALSE(game->PerformRebirth());
  EXPECT_THAT(TakeToasts(), ElementsAre(HasSubstr("도달하면")));

  Arrange([](PlayerProgress& progress) {
    progress.Stage = 20;
    progress.MaxStage = 25;
    progress.AttackLevel = progress.Gems = progress.PermanentAttackLevel = 9;
  });
  // Read before the rebirth, which resets the stage.
  const int reward = game->GetCurrentRebirthReward();
  ASSERT_TRUE(game->PerformRebirth());

  // Taken from the saved record, so the rebirth must have been saved by the time the call returns.
  // The former best stage, 25, also becomes the limit of the boost.
  const PlayerProgress saved = Saved();
  EXPECT_EQ(std::tuple(saved.Stage, saved.MaxStage, saved.BoostUntilStage, saved.RebirthPoints),
            std::tuple(1, 25, 25, reward));
  EXPECT_EQ(std::tuple(saved.AttackLevel, saved.Gems, saved.PermanentAttackLevel), std::tuple(0, 9, 9));
  EXPECT_EQ(PublisherAnalytics::Stage(), 1);
}

TEST_F(EconomyTest, ATripleRebirthNeedsAWatchedAdAndANewLocalDay) {
  const auto climb = [](PlayerProgress& progress) { progress.Stage = 20; };
  Arrange(climb);
  const int reward = game->GetCurrentRebirthReward();
  Outcomes outcomes;

  game->RequestRewardedRebirth(outcomes.Listener());
  // A plain rebirth is refused while the ad's answer is outstanding, otherwise the climb could be
  // spent before the reward arrives.
  EXPECT_FALSE(game->PerformRebirth());
  ads.Answer(false);
  EXPECT_THAT(TakeToasts(), ElementsAre("광고 보상을 처리 중입니다", "광고를 끝까지 시청해야 보상을 받을 수 있어요"));
  game->RequestRewardedRebirth(outcomes.Listener());
  ads.Answer(true);
  EXPECT_EQ(Progress().RebirthPoints, 3 * reward);

  Arrange(climb);
  EXPECT_FALSE(game->RequestRewardedRebirth(outcomes.Listener()));
  // Shifting the local offset by 13 hours brings a new local day without moving the clock itself.
  clock.SetLocalOffset(Duration::FromHours(13));
  Progress().AdsRemoved = true;
  // With ads removed the reward comes without a request, so the ad count stays at 2. Tripling
  // would overflow the points, which stop at the largest int.
  Progress().RebirthPoints = MostInt - 1;
  EXPECT_TRUE(game->RequestRewardedRebirth(outcomes.Listener()));
  EXPECT_EQ(Progress().RebirthPoints, MostInt);
  EXPECT_EQ(ads.requests, 2);
  EXPECT_THAT(outcomes, ElementsAre(false, true, false, true));
}

TEST_F(EconomyTest, AttendancePaysOnceADayAndWrapsAfterSeven) {
  // The day is an index from 0, so 6 pays the seventh reward and the next claim wraps to the
  // first.
  Arrange([](PlayerProgress& progress) { progress.AttendanceDay = 6; });
  EXPECT_EQ(game->ClaimAttendance(), Content::AttendanceRewards()[6]);
  EXPECT_EQ(game->ClaimAttendance(), 0);

  clock.Advance(Duration::FromDays(1));
  Progress().Gems = MostInt - 1;
  EXPECT_EQ(game->ClaimAttendance(), Content::AttendanceRewards()[0]);
  EXPECT_EQ(Progress().Gems, MostInt);
}

TEST_F(EconomyTest, EachAdAddsFiveMinutesOfBuffUpToFifteen) {
  SellPaidFeatures();
  Start();
  // Each ad adds 300 seconds. The fourth is still shown but leaves the time at its limit of 900.
  for (const int expected : {300, 600, 900, 900}) {
    game->ActivateAttackBuff();
    ads.Answer(true);
    EXPECT_EQ(game->AttackBuffSecondsRemaining(), expected);
  }
  EXPECT_EQ(game->IncomeBuffSecondsRemaining(), 0);
  clock.AdvanceSeconds(901);
  EXPECT_EQ(game->AttackBuffSecondsRemaining(), 0);

  Progress().PermanentIncomeBuffUnlocked = true;
  game->ActivateIncomeBuff();
  // The permanent buff asks for no ad, so the count stays at the four from above.
  EXPECT_EQ(ads.requests, 4);
  EXPECT_EQ(TakeToasts().back(), "영구버프로 ×3이 상시 적용 중입니다");
}

TEST_F(EconomyTest, TheBankCarriesBegunMinutesButNotTimeSpentFull) {
  Start();
  const auto after = [&](double seconds) {
    clock.AdvanceSeconds(seconds);
    runtime->Step(1);
    return std::pair(game->AutoGemBankAmount(), game->AutoGemSecondsUntilNext());
  };
  EXPECT_FALSE(game->CollectAutoGemBank());
  // One gem a minute: 90 seconds bank 1 and leave 30 of the next minute to wait.
  EXPECT_EQ(after(90), std::pair(1, 30));
  // A clock set back an hour keeps the banked gem but starts the current minute again.
  EXPECT_EQ(after(-3600), std::pair(1, 60));
  // 86,430 seconds are over 1440 minutes, but the bank stops at 500. After collecting, a whole
  // minute is due, so time spent full is not carried over.
  EXPECT_EQ(after(86'430), std::pair(500, 0));

  const int gems = Progress().Gems;
  EXPECT_TRUE(game->CollectAutoGemBank());
  EXPECT_EQ(Saved().Gems, gems + 500);
  EXPECT_EQ(after(0), std::pair(0, 60));
}

TEST_F(EconomyTest, RewardRollsFollowFromTheRecordAlone) {
  // The 32-bit FNV-1a starting value and a known result of that hash.
  EXPECT_EQ(StableHash(""), 2'166'136'261u);
  EXPECT_EQ(StableHash("foobar"), 0xBF9CF968u);
  // The hash takes UTF-16 units: this character is the single unit 0xAC00 and makes one round,
  // where UTF-8 would make three.
  EXPECT_EQ(StableHash("가"), (2'166'136'261u ^ 0xAC00u) * 16'777'619u);

  PlayerProgress progress;
  progress.LocalUserId = "cat";
  EXPECT_EQ(NextRewardInt(progress, "ore", 1), 0);
  // The hashed text joins the user id, the roll's name and a number with bars, and the remainder
  // keeps the roll below the bound. A bound of 1 therefore leaves only 0.
  EXPECT_EQ(NextRewardInt(progress, "ore", 1000), static_cast<int>(StableHash("cat|ore|1") % 1000));
}

}  // namespace
}  // namespace cindervale::test
