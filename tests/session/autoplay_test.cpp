/*
 * Lets autoplay take a new player as far as the first rebirth, then restarts the game from its
 * save and checks that progress and offline earnings carry over.
 */
#include "content/local_save_service.h"
#include "support/playtest_fixture.h"

namespace cindervale::test {
namespace {

using namespace session;
using ::testing::HasSubstr;
using ::testing::StartsWith;

using AutoplayTest = PlaytestTest;

TEST_F(AutoplayTest, ANewPlayerMeetsEveryLiveFeatureAndCarriesOnAfterARestart) {
  Start();
  std::string report;
  // Plays in pieces of 300 seconds, at most 18 of them, and stops as soon as the report shows the
  // rebirth.
  for (int minutes = 0; minutes < 90 && report.find(R"({"rebirth":1,)") == std::string::npos; minutes += 5) {
    report += Play("autoplay 300");
  }
  EXPECT_THAT(report, StartsWith(R"({"stage":2,"seconds":)"));
  ASSERT_THAT(report, HasSubstr(R"({"rebirth":1,)"));

  const PlayerProgress before = LocalSaveService::Data();
  EXPECT_GT(before.ChallengeLevel, 1);
  EXPECT_TRUE(before.HasCompletedEarlyTutorial && before.HasCompletedFirstWeaponMerge);
  EXPECT_FALSE(before.IsEquipped(PlayerProgress::NoWeapon));

  // Restarts after an hour away, so that a reward for that time is pending.
  Start(3600);
  const OfflineReward& offline = LocalSaveService::PendingOfflineReward();
  EXPECT_EQ(std::pair(offline.StartStage, offline.StartRound), std::pair(before.Stage, before.Round));
  EXPECT_GT(offline.GrossCoins, 0);
  EXPECT_EQ(LocalSaveService::Data().Weapons, before.Weapons);
}

}  // namespace
}  // namespace cindervale::test
