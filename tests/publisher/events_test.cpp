/*
 * Checks which events the SDK sends for rounds, tutorials, purchases, ad impressions and play
 * time, and with which parameters. A test calls PublisherAnalytics, raises an ad event or steps
 * time. TakeEvents then turns what the fake attribution service received into short texts to
 * compare. Calls made before the remote values arrive are part of the subject: some throw, some
 * return false and some are caught up later.
 */
#include "content/shared/publisher_purchase_record.h"
#include "content/soft_launch_content.h"
#include "engine/core/crypto.h"
#include "ports/publisher_analytics.h"
#include "publisher/sdk/nauvo_events.h"
#include "publisher_fixture.h"

namespace cindervale::test {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

// Describe replaces this run as one piece, so keys, order and values must match what the SDK
// sends. Otherwise the full text shows up where a test expects REMOTE.
constexpr std::string_view RemoteValues =
    "INTERSTITIAL_AD_FREQUENCY_INTERVAL=60 INTERSTITIAL_AD_INTERVAL_DEPENDENCY=OR INTERSTITIAL_AD_TIME_INTERVAL=60 "
    "INTERSTITIAL_FIRST_SHOW_AT_PLACEMENT=3 INTERSTITIAL_FIRST_SHOW_TIME=60 INTERSTITIAL_SESSION_SHOW_TIME=1";

/// As "key=value key=value", with the user id and the run of remote values abridged.
std::string Describe(const CallbackParameters& parameters) {
  std::vector<std::string> pairs;
  for (const auto& [key, value] : parameters) pairs.push_back(Format("{0}={1}", key, value));
  return ReplaceAll(ReplaceAll(Join(pairs, " "), RemoteValues, "REMOTE"), "cuid=" + NauvoSdk::CUID(), "USER");
}

class EventsTest : public PublisherTest {
 protected:
  std::vector<std::string> TakeEvents() {
    std::vector<std::string> described;
    for (const AttributionEvent& event : std::exchange(attribution->events, {})) {
      described.push_back(ReplaceAll(event.Token, "placeholder-", "") + ": " + Describe(event.Parameters));
    }
    return described;
  }

  /// Leaves no events, and the play time at 0.
  void StartQuietly() {
    StartSdk();
    TakeEvents();
    NauvoSdk::Context::PlayTime = 0;
  }
};

TEST_F(EventsTest, ARoundIsReportedWithItsNumberAndItsTimes) {
  StartQuietly();
  // Rounds are numbered across stages: two full stages lie before stage 3, and then come four
  // rounds of its own.
  const int number = 2 * SoftLaunchContent::Rules().RoundsPerStage + 4;
  // Time before the round counts as play time but not as stage time: 2 + 12.5 = 14.5 against 12.5.
  Step(2);
  PublisherAnalytics::BeginRound(3, 4);
  Step(12.5);
  PublisherAnalytics::EndRound("win");

  constexpr std::string_view Unused = "custom4= custom5= custom6= custom7= custom8= custom9= custom10=";
  EXPECT_THAT(TakeEvents(),
              ElementsAre(Format("play_start: USER stage={0} REMOTE account_lv=0 custom1=3 custom2=4 custom3=main {1}",
                                 number, Unused),
                          Format("play_end: USER stage={0} REMOTE stage_time=12.5 play_time=14.5 result=win "
                                 "account_lv=0 custom1= custom2= custom3= {1}",
                                 number, Unused)));

  // Multiplied by the rounds per stage, so high a stage no longer fits into 32 bits. The start is
  // dropped with one logged error.
  PublisherAnalytics::BeginRound(INT32_MAX, 1);
  PublisherAnalytics::EndRound("lose");
  EXPECT_EQ(log.TakeErrors().size(), 1u);
  EXPECT_THAT(TakeEvents(), IsEmpty()) << "A round that was not reported has no end either.";

  PublisherAnalytics::BeginRound(1, 1);
  // Restart keeps the fakes, where Quit would replace the one that holds the events. The restart
  // and the explicit end together yield a single play_end.
  Restart();
  PublisherAnalytics::EndRound("quit");
  EXPECT_THAT(TakeEvents(), ElementsAre(StartsWith("play_start"), HasSubstr("result=quit")));
}

TEST_F(EventsTest, WhatCameBeforeTheSdkWasReadyIsCaughtUp) {
  Start();
  EXPECT_THROW(NauvoSdk::Event::LogPlayEnd("win"), NauvoSdk::NauvoSdkNotInitializedException);
  // Unlike the direct call above, this and the calls below are kept until the SDK is ready. Of the
  // repeats just the latest is sent: the name later for tutorial 1, and round 2, without an end
  // for round 1.
  NauvoSdk::Event::LogBootAppOpen();
  PublisherAnalytics::CompleteTutorial(1, "first");
  PublisherAnalytics::CompleteTutorial(1, "later");
  PublisherAnalytics::BeginRound(1, 1);
  PublisherAnalytics::BeginRound(1, 2);
  FinishFetch();

  // The hash is tied to the boot session, so repeats of the event within one boot would share
  // their id.
  EXPECT_EQ(attribution->events.at(0).DeduplicationId,
            Sha256Hex(NauvoSdk::Event::CurrentBootSessionId() + ":boot_app_open"));
  EXPECT_THAT(TakeEvents(),
              ElementsAre(HasSubstr("boot_step=boot_app_open"), HasSubstr("tutorial_id=0 tutorial_name=init_tutorial"),
                          HasSubstr("tutorial_id=1 tutorial_name=later"), StartsWith("play_start: USER stage=2 ")));
}

TEST_F(EventsTest, APurchaseIsSentTwiceUnderItsTransaction) {
  const PublisherPurchaseRecord purchase{"T1", "season_vip_pass", "VIP", "KRW", 7500, true};
  Application::Current().installer = "com.android.vending";
  Start();
  EXPECT_FALSE(PublisherAnalytics::TrySubmitPurchase(purchase));
  FinishFetch();
  TakeEvents();

  EXPECT_TRUE(PublisherAnalytics::TrySubmitPurchase(purchase));
  ASSERT_EQ(attribution->events.size(), 2u);
  EXPECT_EQ(attribution->events[0].DeduplicationId, "in_app_purchase:T1");
  EXPECT_EQ(attribution->events[1].DeduplicationId, "mobile_purchase:T1");
  EXPECT_EQ(attribution->events[0].Income->Amount, 7500);
  EXPECT_THAT(TakeEvents()[0], StartsWith("in_app_purchase: transaction_id=T1 USER stage=0 REMOTE "
                                          "item_id=season_vip_pass item_name=VIP is_test_purchase=1 account_lv=0 "
                                          "store_type=google_play custom1="));

  Configs().eventId_in_app_purchase = " ";
  EXPECT_FALSE(PublisherAnalytics::TrySubmitPurchase(purchase));
}

TEST_F(EventsTest, APaidImpressionReachesBothAnalyticsOnce) {
  StartQuietly();
  ads->FinishInitializing();
  // Initializing twice must not attach the revenue handler twice, which would double the counts
  // below.
  ads->FinishInitializing();
  attribution->enabled = false;
  calls.clear();
  NauvoDiagnostics::Start(JoinPath(dataFolder.Path(), "PublisherLogs"));
  ads->Rewarded.RevenuePaid.Raise({"unit", "REWARDED", "Net", "rv_rebirth_bonus", 0.02});

  EXPECT_THAT(calls, ElementsAre("placeholder-in_app_ads", "analytics.ad_impression", "analytics.paid_ad_impression"));
  const std::string impression =
      "ad_platform=AppLovin ad_source=Net ad_unit_name=unit ad_format=REWARDED value=0.02 currency=USD";
  EXPECT_THAT(analytics->events, ElementsAre(impression, impression));
  EXPECT_EQ(
      std::ranges::count(DiagnosticLines(), "firebase_ad_impression_called: events=ad_impression,paid_ad_impression"),
      1);
  ASSERT_EQ(attribution->adRevenue.size(), 1u);
  EXPECT_EQ(Describe(attribution->adRevenue[0].Parameters),
            "USER REMOTE stage=0 placement_id=3004 placement_name=rv_rebirth_bonus");
  EXPECT_THAT(log.TakeErrors(), ElementsAre("Adjust is disabled. Enable"));
  EXPECT_TRUE(attribution->enabled);
}

TEST_F(EventsTest, EachMinuteOfPlayIsReportedButNotTimeAway) {
  StartQuietly();
  Step(59.5);
  runtime->SetFocused(false);
  runtime->SetFocused(true);
  // This long frame covers the time away and is not counted. 59.5 + 0.5 makes the first minute,
  // and Step(60) the second.
  Step(600);
  EXPECT_THAT(TakeEvents(), IsEmpty());
  Step(0.5);
  Step(60);
  EXPECT_THAT(TakeEvents(),
              ElementsAre(AllOf(StartsWith("time_spent"), HasSubstr("play_time=60 ")), HasSubstr("play_time=120 ")));
}

TEST_F(EventsTest, PlayTimeResumesFromItsLatestMarkAndKeepsPaceAfterWeeks) {
  // At two million seconds, about 23 days, a float moves in steps of 0.125. Frames shorter than
  // 0.0625 s added to a float would vanish in rounding. The tolerance of 0.2 leaves room for the
  // step of the stored value itself.
  constexpr float Weeks = 2'000'000;
  Preferences::SetFloat("nauvoSdk.playTimer", 100);
  // Play time resumes from the larger of the two marks, not from 100.
  Preferences::SetFloat("nauvoSdk.last_time_spent", Weeks);
  StartSdk();
  RunFor(10);
  Quit();
  EXPECT_NEAR(Preferences::GetFloat("nauvoSdk.playTimer"), Weeks + 10, 0.2);
}

}  // namespace
}  // namespace cindervale::test
