/*
 * Plays the game with its test panels for ads, purchases and consent, and checks when a reward is
 * granted, refused or kept for later. Progress is the live state, while Saved reads the file back
 * from disk, so checks through it cover what a restart would find. Outcomes collects the answers
 * to requests in the order they arrive. Switches and configuration files are set before
 * StartAndSettle, because the start is what takes them up.
 */
#include "content/local_save_service.h"
#include "content/save/progress_json.h"
#include "content/shared/player_progress.h"
#include "content/soft_launch_content.h"
#include "engine/canvas/image.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "ports/in_app_purchase_service.h"
#include "ports/rewarded_ad_service.h"
#include "session/cindervale_game.h"
#include "support/fake_ports.h"
#include "support/faulty_file_system.h"
#include "support/playtest_fixture.h"

namespace cindervale::test {
namespace {

using namespace session;
using ::testing::ElementsAre;

class StandInsTest : public PlaytestTest {
 protected:
  void StartAndSettle() {
    Start();
    Play("wait 3");
  }
  static CindervaleGame& Game() { return *Scene::Find<CindervaleGame>(); }
  static PlayerProgress& Progress() { return Game().Progress(); }
  static PlayerProgress Saved() {
    // A save that cannot be read as progress makes value() throw, which fails the test.
    return ReadProgressJson(FileSystem::Disk().Read(LocalSaveService::SaveFilePath())).value();
  }
  // True means that the request was taken up, not that anything was bought; the answer reaches the
  // outcomes later.
  bool BuyGems() { return Game().PurchaseLocalProduct(LocalProductId::GemPackSmall, outcomes.Listener()); }

  Outcomes outcomes;
};

TEST_F(StandInsTest, TheChallengeBonusPaysForAWholeAdAndNotForADismissedOne) {
  StartAndSettle();
  EXPECT_FALSE(InAppPurchaseService::HasPlayer());
  Progress().HasCompletedEarlyTutorial = true;
  Progress().AttackLevel = Progress().FireRateLevel = 200;
  ASSERT_TRUE(Game().StartChallenge());
  for (int second = 0; second < 60 && !Progress().PendingChallengeBonus; ++second) Play("wait 1");
  Play("wait 3");
  // Read after the win has paid its own gems, so that any later rise is the bonus alone.
  const int gems = Progress().Gems;
  const int bonus = Game().PendingChallengeBonusGems();
  ASSERT_GT(bonus, 0);

  // Both ways out are tried two seconds into the ad. The second turn also shows that the offer is
  // still there after a dismissal, since it taps the same button.
  for (const char* dismissal : {"tap TestAdPanel/Close", "back"}) {
    Play("tap ChallengeResultRewardedBonus\nwait 2");
    Play(dismissal);
    Play("wait 2");
  }
  EXPECT_EQ(Progress().Gems, gems);

  Play("tap ChallengeResultRewardedBonus");
  // Like a real ad, it hides all that it plays over, the popup that asked for it too.
  const Node* backdrop = Scene::Root().FindDescendant("TestAdPanel")->Find("Backdrop");
  EXPECT_EQ(backdrop->Get<Image>()->GetColor().a, 1);
  // Time left and depth both move while a battle runs, so an equal pair means that it stood still.
  const auto battle = [] { return std::pair(Game().RoundTimeRemaining(), Game().PlayerDepth()); };
  const auto before = battle();
  // The ad still holds the battle at 2.8 seconds and has let go of it by 3.8.
  Play("wait 2.8");
  EXPECT_EQ(battle(), before);
  Play("wait 1");
  EXPECT_NE(battle(), before);
  EXPECT_EQ(Saved().Gems, gems + bonus);
}

TEST_F(StandInsTest, TheTripleRebirthPaysAfterTheAd) {
  StartAndSettle();
  Progress().Stage = SoftLaunchContent::Rules().RebirthUnlockStage;
  Progress().HasCompletedEarlyTutorial = true;
  Progress().RecordBestProgress();
  // Saving and reloading makes the game take up the arranged stage as it would one from a real
  // save.
  ASSERT_TRUE(Game().SaveProgress() && Game().ReloadProgress());
  Play("wait 1");
  const int reward = Game().GetCurrentRebirthReward();
  Play("tap Side_환생\nwait 0.5\ntap Popup_Rebirth/Free\nwait 2.5");
  // The ad is still running, so nothing may be paid yet. A second later the full sum must be on
  // disk: a reward of 4 gives 12 points.
  EXPECT_EQ(Progress().RebirthPoints, 0);
  Play("wait 1");
  EXPECT_EQ(Saved().RebirthPoints, 3 * reward);
}

TEST_F(StandInsTest, AGemPackIsGrantedOnlyAfterAgreeingAndEachTimeAsksAgain) {
  options.launch.switches.store = true;
  StartAndSettle();
  const int gems = Progress().Gems;
  for (const char* answer : {"Buy", "Cancel", "Buy"}) {
    ASSERT_TRUE(BuyGems());
    Play(std::string("wait 0.1\ntap TestPurchasePanel/") + answer);
  }
  EXPECT_THAT(outcomes, ElementsAre(true, false, true));
  // Two agreed purchases of 500 make 1000; the cancelled one between them adds nothing and does
  // not stop the next.
  EXPECT_EQ(Saved().Gems, gems + 1000);
}

TEST_F(StandInsTest, APurchaseThatCouldNotBeSavedIsHandedOverLaterWithoutPayingAgain) {
  options.launch.switches.store = true;
  StartAndSettle();
  const int gems = Progress().Gems;
  {
    // The failure lasts as long as this block, so the start after it finds a disk that can be
    // written again.
    FaultyFileSystem disk;
    disk.Fail(FileOperation::Write, "user-data");
    BuyGems();
    Play("wait 0.1\ntap TestPurchasePanel/Buy");
    EXPECT_FALSE(log.TakeErrors().empty());
    EXPECT_EQ(Progress().Gems, gems);
  }
  StartAndSettle();
  // No panel is answered this time, yet the request succeeds: the purchase already paid for is
  // handed over. The gems rise by 500, not 1000, so it is granted once.
  BuyGems();
  Play("wait 0.1");
  EXPECT_THAT(outcomes, ElementsAre(false, true));
  EXPECT_EQ(Saved().Gems, gems + 500);
}

TEST_F(StandInsTest, QuittingUnderAPanelFailsItsRequest) {
  options.launch.switches.store = true;
  StartAndSettle();
  ASSERT_TRUE(BuyGems());
  // Starting again ends the game under the open purchase panel, and the reset below ends it under
  // the ad. Both requests must still be answered, with false, or the list would come out too
  // short.
  StartAndSettle();
  Progress().PendingChallengeBonus = true;
  ASSERT_TRUE(Game().RequestChallengeRewardedBonus(outcomes.Listener()));
  simulation.reset();
  EXPECT_THAT(outcomes, ElementsAre(false, false));
}

TEST_F(StandInsTest, AOneTimeProductIsReportedOnce) {
  FileSystem::Disk().Write(JoinPath(configFolder.Path(), "ProductSettings.json"), R"({"includePaidFeatures": false})");
  options.launch.switches.store = true;
  StartAndSettle();
  Game().PurchaseLocalProduct(LocalProductId::PermanentBuffPack);
  Play("wait 0.1\ntap TestPurchasePanel/Buy");
  // A single matcher demands a single record, so a second report of the same purchase fails here
  // as well as an unsent one.
  EXPECT_THAT(Saved().PurchaseAnalytics, ElementsAre(::testing::Field(&PublisherPurchaseRecord::Submitted, true)));
}

TEST_F(StandInsTest, TheRemoteFileCanAskForConsentWhichAdsWaitFor) {
  FileSystem::Disk().Write(JoinPath(dataFolder.Path(), "remote-config.json"),
                           R"({"SHOW_PRIVACY_POLICY_POPUP_ON_START": true})");
  StartAndSettle();
  // The same call is made before and after the consent, so the answer to the popup is what makes
  // the difference.
  EXPECT_FALSE(RewardedAdService::Show(RewardedAdPlacement::RebirthBonus, {}));
  Play("tap NauvoPrivacyPolicyPopup/AgreeAll\nwait 1");
  EXPECT_TRUE(RewardedAdService::Show(RewardedAdPlacement::RebirthBonus, {}));
}

}  // namespace
}  // namespace cindervale::test
