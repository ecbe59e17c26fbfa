/*
 * Drives the rewarded-ad player through its life over fake services: waiting for remote values,
 * loading, showing, failing and being destroyed. The ad events do not come by themselves; a test
 * raises them and moves time on, then looks at outcomes, the recorded calls and the log. With
 * tracking configured, the remote values must arrive before the ads are initialized, and that must
 * finish before an ad loads.
 */
#include <thread>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "publisher/app_lovin_rewarded_ad_player.h"
#include "publisher_fixture.h"
#include "support/fake_ports.h"

namespace cindervale::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

constexpr std::string_view Unit = "placeholder-rewarded-android";

class AdPlayerTest : public PublisherTest {
 protected:
  void StartAds(UserGeography geography = UserGeography::Other) {
    StartSdk();
    ads->FinishInitializing(geography);
  }
  static AppLovinRewardedAdPlayer& Player() { return *Scene::Find<AppLovinRewardedAdPlayer>(); }
  void Show() { Player().Show(RewardedAdPlacement::ChallengeBonus, outcomes.Listener()); }

  Outcomes outcomes;
};

TEST_F(AdPlayerTest, WaitsAtTheGateForTheTestDevices) {
  remoteConfig->remote["TEST_DEVICES_IDFA"] = R"(["one", "two"])";
  Start();
  RunFor(5);
  EXPECT_EQ(Count("ads.initialize"), 0);
  EXPECT_FALSE(Player().IsReady());

  FinishFetch();
  EXPECT_EQ(Count("ads.initialize"), 1);
  EXPECT_THAT(ads->testDevices, ElementsAre("one", "two"));

  ads->FinishInitializing();
  ads->FinishInitializing();
  EXPECT_EQ(Count("ads.load"), 1);
  EXPECT_TRUE(Player().IsReady());
}

TEST_F(AdPlayerTest, HasNoGateToWaitAtWithoutTracking) {
  // A blank app token switches tracking off, so there is no fetch to wait for and the ads start
  // right away.
  Configs().appToken = " ";
  Start();
  Step();
  EXPECT_THAT(calls, ElementsAre("ads.initialize"));
}

TEST_F(AdPlayerTest, SettlesEachRequestOnceAndLoadsTheNextAd) {
  StartAds();
  Show();
  EXPECT_EQ(calls.back(), "ads.show rv_challenge_bonus");
  ads->Rewarded.RewardReceived.Raise("another unit");
  ads->Rewarded.Hidden.Raise("another unit");
  EXPECT_THAT(outcomes, IsEmpty());

  Show();
  ads->Rewarded.RewardReceived.Raise(Unit);
  ads->Rewarded.RewardReceived.Raise(Unit);
  EXPECT_FALSE(Player().IsReady()) << "The ad is still on the screen.";
  ads->Rewarded.Hidden.Raise(Unit);
  EXPECT_THAT(std::exchange(outcomes, {}), ElementsAre(false, true)) << "The second request is refused.";

  // This ad closes before its reward arrives, so the request settles as false and the late reward
  // changes nothing.
  Show();
  ads->Rewarded.Hidden.Raise(Unit);
  ads->Rewarded.RewardReceived.Raise(Unit);
  Show();
  ads->Rewarded.DisplayFailed.Raise(Unit, {"NoFill"});
  ads->showThrows = true;
  Show();
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("no activity")));
  EXPECT_THAT(std::exchange(outcomes, {}), ElementsAre(false, false, false));
  // One load at the start and one after each of the four ads that ended: two hidden, one that
  // failed to display, one whose show threw.
  EXPECT_EQ(Count("ads.load"), 5);

  ads->showThrows = false;
  RewardedAdService::Show(RewardedAdPlacement::RebirthBonus, outcomes.Listener());
  Player().Destroy();
  Step();
  EXPECT_THAT(outcomes, ElementsAre(false));
}

TEST_F(AdPlayerTest, RetriesFailedLoadsLessAndLessOften) {
  StartAds();
  const auto secondsUntilRetry = [&] {
    const int loads = Count("ads.load");
    ads->Rewarded.LoadFailed.Raise(Unit, {"NoFill"});
    int seconds = 0;
    // The extra millisecond keeps rounding from leaving a delay just short. Over 64 steps it adds
    // up to 0.064 s, too little to hide a whole second. The bound of 100 ends the wait if no retry
    // comes.
    for (; Count("ads.load") == loads && seconds < 100; ++seconds) Step(1.001);
    return seconds;
  };
  for (const int delay : {2, 4, 8, 16, 32, 64, 64}) EXPECT_EQ(secondsUntilRetry(), delay);
  EXPECT_EQ(log.Take(LogLevel::Warning).back(), "[Monetization] Rewarded ad load failed (NoFill); retrying in 64s.");

  ads->Rewarded.Loaded.Raise(Unit);
  EXPECT_EQ(secondsUntilRetry(), 2);
}

TEST_F(AdPlayerTest, TheWatchdogCountsOnlyFocusedTimeAndThenQuarantines) {
  StartAds();
  Show();
  runtime->SetFocused(false);
  RunFor(200);
  runtime->SetFocused(true);
  // The first frame after focus returns still spans the time away and is not counted, nor were the
  // 200 s before it. Counting goes on from here: 179 s leave the request open, and one more, 180
  // in all, fails it.
  Step(500);
  RunFor(179);
  EXPECT_THAT(outcomes, IsEmpty());

  RunFor(1);
  ads->Rewarded.RewardReceived.Raise(Unit);
  EXPECT_THAT(outcomes, ElementsAre(false));
  EXPECT_FALSE(Player().IsReady());
  EXPECT_EQ(Count("ads.load"), 1);

  // Until the ad is reported as hidden, the player neither loads another nor calls itself ready.
  ads->Rewarded.Hidden.Raise(Unit);
  EXPECT_TRUE(Player().IsReady());
  EXPECT_EQ(Count("ads.load"), 2);
}

TEST_F(AdPlayerTest, PrivacyChoicesCompleteOnTheMainThreadAndIgnoreStaleAnswers) {
  StartAds();
  EXPECT_FALSE(PrivacyCenterService::CanShowPrivacyChoices());
  Quit();
  StartAds(UserGeography::Gdpr);

  Player().ShowPrivacyChoices(outcomes.Listener());
  // The fake overwrites closeForm at the next form, so the first callback is kept to be called
  // again as a stale answer.
  const auto closeFirstForm = ads->closeForm;
  std::thread(closeFirstForm, std::nullopt).join();
  EXPECT_THAT(outcomes, IsEmpty());
  Step();
  EXPECT_THAT(outcomes, ElementsAre(true));

  Player().ShowPrivacyChoices(outcomes.Listener());
  closeFirstForm(std::nullopt);
  ads->closeForm(AdError{"FormUnavailable", "offline"});
  EXPECT_THAT(log.Take(LogLevel::Warning), ElementsAre(HasSubstr("failed (FormUnavailable): offline")));

  Player().ShowPrivacyChoices(outcomes.Listener());
  Player().Destroy();
  Step();
  ads->closeForm(std::nullopt);
  EXPECT_THAT(outcomes, ElementsAre(true, false, false));
}

}  // namespace
}  // namespace cindervale::test
