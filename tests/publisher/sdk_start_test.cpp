#include <algorithm>
#include <iterator>
#include <thread>
#include <tuple>

#include "engine/canvas/button.h"
#include "engine/canvas/text_label.h"
#include "engine/core/application.h"
#include "engine/scene/scene.h"
#include "ports/publisher_analytics.h"
#include "publisher/sdk/nauvo_attribution_data.h"
#include "publisher/sdk/nauvo_context.h"
#include "publisher/sdk/nauvo_multi_lang_text.h"
#include "publisher/sdk/nauvo_popup.h"
#include "publisher/sdk/nauvo_privacy_policy.h"
#include "publisher/sdk/nauvo_remote_config.h"
#include "publisher_fixture.h"

namespace cindervale::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::IsSupersetOf;
using Remote = NauvoSdk::RemoteConfig::Predefined;
using SdkStartTest = PublisherTest;

// Searches from the scene's root anew at each call, so a popup's parts can be named only while it
// is open. Inactive nodes are found too, which the check on LogCanvas relies on.
Node& Named(std::string_view name) { return *Handle(Scene::Root().FindDescendant(name)); }
Button& ButtonNamed(std::string_view name) { return *Handle(Named(name).Get<Button>()); }

TEST_F(SdkStartTest, AFreshInstallHasNoHistoryAndTheConfigurationKeepsItsSwitchesOnReset) {
  EXPECT_EQ(std::tuple(NauvoSdk::Context::Stage.Get(), NauvoSdk::Context::TutorialStage.Get(),
                       NauvoSdk::Context::Session.Get(), NauvoSdk::Context::AccountLevel()),
            std::tuple(0, 0, 0, 0));
  EXPECT_FALSE(NauvoSdk::PrivacyPolicy::IsConfirmed());

  NauvoSdkConfigs& configs = Configs();
  // The name is already in the list with 3004, so this second entry with 9 shows that the first
  // match wins.
  configs.rewardedPlacements.push_back({"rv_rebirth_bonus", 9});
  EXPECT_EQ(configs.GetRewardedPlacementId("rv_rebirth_bonus", 0), 3004);
  // Names are compared with their case, and an unknown one gives back the second argument, here
  // -1.
  EXPECT_EQ(configs.GetRewardedPlacementId("RV_REBIRTH_BONUS", -1), -1);

  // These values go in so that Reset() has something to undo: the two switches must keep what they
  // were given, while the placements, the banner setting, the environment and the identifiers
  // return to their defaults.
  configs.publisherDiagnosticsEnabled = true;
  configs.useExternalAdManager = false;
  configs.showBannerAdsOnInitialized = true;
  configs.adjustEnvironment = AttributionEnvironment::Production;
  configs.adUnitData.AOS_RV = "rewarded";
  configs.Reset();
  EXPECT_TRUE(configs.publisherDiagnosticsEnabled && !configs.useExternalAdManager && configs.autoCUID);
  EXPECT_EQ(configs.rewardedPlacements.size(), 5u);
  EXPECT_FALSE(configs.showBannerAdsOnInitialized);
  EXPECT_EQ(configs.adjustEnvironment, AttributionEnvironment::Sandbox);
  // The joined string is empty only if all four parts are, so one comparison covers them.
  EXPECT_EQ(
      configs.appToken + configs.eventId_play_start + configs.eventId_boot_touch_start + configs.adUnitData.AOS_RV, "");

  // Text is trimmed: a network of blanks becomes empty, "  spring " becomes "spring", and a
  // referrer of one blank counts as none. No record at all gives no data.
  const auto attribution = NauvoAttributionData::FromAdjust(
      AttributionRecord{.Network = " \t ", .Campaign = "  spring ", .SocialInstallReferrer = " "});
  ASSERT_TRUE(attribution);
  EXPECT_EQ(std::tuple(attribution->Network, attribution->Campaign, attribution->HasFbInstallReferrer),
            std::tuple("", "spring", false));
  EXPECT_FALSE(NauvoAttributionData::FromAdjust(std::nullopt));
}

TEST_F(SdkStartTest, StartsItsServicesInOrderAndKeepsItsUserId) {
  Start();
  // Time passes but the fetch is still open, so nothing beyond these three calls may have
  // happened: attribution and ads wait for the fetch to end.
  RunFor(1);
  EXPECT_THAT(std::exchange(calls, {}), ElementsAre("analytics.check", "remote.fetch", "analytics.user cuid"));
  FinishFetch();
  EXPECT_THAT(calls, ElementsAre("attribution.start", "placeholder-boot_app_open", "analytics.collect",
                                 "placeholder-tutorial", "attribution.query", "ads.initialize"));
  EXPECT_THAT(log.Take(LogLevel::Warning), IsEmpty());
  EXPECT_FALSE(Named("LogCanvas").IsActiveSelf());

  const std::string userId = NauvoSdk::CUID();
  EXPECT_EQ(userId.size(), 36u);
  // Overwriting the stored id shows that the next launch reads it from the preferences and doesn't
  // make a new one.
  Preferences::SetString("nauvoSdk.cuid", "kept");
  Quit();
  StartSdk();
  EXPECT_EQ(NauvoSdk::CUID(), "kept");
  EXPECT_EQ(Count("placeholder-tutorial"), 0) << "Only the first launch reports the initial step.";
}

TEST_F(SdkStartTest, AFailedDependencyCheckKeepsTheGateClosed) {
  struct Case {
    int busyAnswers;
    std::string status;
    std::vector<std::string> errors;
  };
  // A busy answer makes the check ask again. A hundred of them are borne and the next one ends the
  // wait, so 100 and 101 sit on either side of the limit. The last case isn't busy at all but gets
  // an answer other than "Available".
  const Case cases[] = {{100, "Available", {}},
                        {101, "Available", {"Timed out waiting for Firebase dependency check"}},
                        {0, "Outdated", {"Could not resolve all Firebase dependencies: Outdated"}}};
  for (const Case& c : cases) {
    Quit();
    analytics->busyAnswers = c.busyAnswers;
    analytics->status = c.status;
    StartSdk();
    // Long enough for the waiting in the 101 case to run out.
    RunFor(15);
    EXPECT_EQ(log.TakeErrors(), c.errors);
    // An expected error also means that the SDK must stay uninitialised and the advertising
    // configuration pending, so the error list decides all three checks.
    EXPECT_EQ(NauvoSdk::IsInitialized(), c.errors.empty());
    EXPECT_EQ(PublisherAnalytics::AdvertisingConfigurationPending(), !c.errors.empty());
  }
}

TEST_F(SdkStartTest, UnreadableRemoteValuesTakeTheirDefaults) {
  // The fraction of 45.9 is cut off, giving 45. 1e30 and NaN have no int value and yield the
  // defaults 3 and 60. 4294967298 is 2^32 + 2, which would wrap to 2 in 32 bits, so the expected 1
  // proves that the range is checked.
  remoteConfig->remote = {{"INTERSTITIAL_AD_TIME_INTERVAL", "45.9"},
                          {"INTERSTITIAL_FIRST_SHOW_AT_PLACEMENT", "1e30"},
                          {"INTERSTITIAL_AD_FREQUENCY_INTERVAL", "NaN"},
                          {"INTERSTITIAL_SESSION_SHOW_TIME", "4294967298"},
                          {"RV_RESET_INT_QUEUE", "perhaps"},
                          {"TEST_AD_MODE", "1"},
                          {"REVIEW_MODE", " " CINDERVALE_VERSION " "},
                          {"TEST_DEVICES_IDFA", R"(["one", 2])"}};
  StartSdk();
  EXPECT_EQ(Remote::INTERSTITIAL_AD_TIME_INTERVAL, 45);
  EXPECT_EQ(Remote::INTERSTITIAL_FIRST_SHOW_AT_PLACEMENT, 3);
  EXPECT_EQ(Remote::INTERSTITIAL_AD_FREQUENCY_INTERVAL, 60);
  EXPECT_EQ(Remote::INTERSTITIAL_SESSION_SHOW_TIME, 1);
  // "perhaps" is no truth value, so the first switch takes its default, true; "1" counts as true;
  // and the review mode is on because its text, once trimmed, is this build's own version.
  EXPECT_TRUE(Remote::RV_RESET_INT_QUEUE && Remote::TEST_AD_MODE && Remote::REVIEW_MODE);
  // One element that isn't a string spoils the whole list: "one" isn't kept by itself.
  EXPECT_THAT(Remote::TEST_DEVICES_IDFA, IsEmpty());

  // An unset key reads its default; a value that is no number reads the default, and 0 if that is none either.
  const std::pair<const char*, double> asDouble[] = {{"INTERSTITIAL_AD_TIME_INTERVAL", 45.9},
                                                     {"INTERSTITIAL_FIRST_SHOW_AT_PLACEMENT", 1e30},
                                                     {"INTERSTITIAL_FIRST_SHOW_TIME", 60},
                                                     {"TEST_AD_MODE", 1},
                                                     {"RV_RESET_INT_QUEUE", 0}};
  for (const auto& [key, value] : asDouble) EXPECT_EQ(NauvoRemoteConfig::GetDoubleValue(key), value) << key;
}

TEST_F(SdkStartTest, AFailedFetchFallsBackOnTheDefaults) {
  // The 5 is there to be ignored: after a failed fetch the interval must be its default, 60, and
  // the start must still complete.
  remoteConfig->remote["INTERSTITIAL_AD_TIME_INTERVAL"] = "5";
  Start();
  FinishFetch({FetchStatus::Failure, FetchFailureReason::Throttled});
  EXPECT_THAT(log.TakeErrors(), ElementsAre("error prod, use default", "Fetch failed :: Throttled"));
  EXPECT_TRUE(NauvoSdk::IsInitialized());
  EXPECT_EQ(Remote::INTERSTITIAL_AD_TIME_INTERVAL, 60);
}

TEST_F(SdkStartTest, WaitsForConsentOnceInAnInstall) {
  std::vector<std::string> opened;
  Application::Current().openUrl = [&](std::string_view url) { opened.emplace_back(url); };
  // The popup has no Japanese here, so the button's label and the page behind the link must both
  // fall back on English.
  Application::Current().systemLanguage = "ja";
  remoteConfig->remote["SHOW_PRIVACY_POLICY_POPUP_ON_START"] = "true";
  StartSdk();
  // However long the popup stands open, the start must not go on without an answer; five seconds
  // stand for that.
  RunFor(5);
  EXPECT_FALSE(NauvoSdk::IsInitialized());
  EXPECT_EQ(Named("Start").GetInChildren<TextLabel>()->Text(), "Start");
  ButtonNamed("Link").Clicked.Raise();
  EXPECT_THAT(opened, ElementsAre("https://publisher.example/en/terms/"));

  // A click toggles its box, and the start button needs both ticked. Privacy alone is not enough,
  // Terms completes the pair, the second click on Privacy unticks it, and the third restores it.
  const std::pair<const char*, bool> canStartAfter[] = {
      {"Privacy", false}, {"Terms", true}, {"Privacy", false}, {"Privacy", true}};
  for (const auto& [box, canStart] : canStartAfter) {
    ButtonNamed(box).Clicked.Raise();
    Step();
    EXPECT_EQ(ButtonNamed("Start").IsInteractable(), canStart);
  }
  ButtonNamed("Start").Clicked.Raise();
  RunFor(0.2);
  EXPECT_TRUE(NauvoSdk::IsInitialized());
  EXPECT_FALSE(NauvoSdk::Context::NotificationAgreed);
  EXPECT_FALSE(Scene::Find<NauvoPrivacyPolicyPopUp>());

  Quit();
  // The switch is set again for the second launch, so that what lets it through is the stored
  // consent and not a popup that was turned off.
  remoteConfig->remote["SHOW_PRIVACY_POLICY_POPUP_ON_START"] = "true";
  StartSdk();
  EXPECT_TRUE(NauvoSdk::IsInitialized());
}

TEST_F(SdkStartTest, TheSimplePopupEndsWithItsButton) {
  Start();
  const Task<> shown = NauvoSimplePopup::ShowFromResourceTask("NauvoSimplePopup");
  // Gives the panel time to grow to its full scale of 1, while the task must go on waiting for the
  // button.
  RunFor(0.5);
  EXPECT_FALSE(shown.IsDone());
  EXPECT_EQ(Named("Panel").LocalScale().x, 1);
  ButtonNamed("Ok").Clicked.Raise();
  // No frame passes between the click and this check: the task ends within the click itself,
  // whereas the routine below needs a Step() to notice it.
  EXPECT_TRUE(shown.IsDone());

  // The routine's form waits a frame at a time for the same button.
  const RoutineId waiting = Node::Create("Waiter").Add<Component>().StartRoutine(
      NauvoSimplePopup::ShowFromResourceCoroutine("NauvoSimplePopup"));
  RunFor(0.5);
  EXPECT_TRUE(waiting.IsRunning());
  ButtonNamed("Ok").Clicked.Raise();
  Step();
  EXPECT_FALSE(waiting.IsRunning());
}

TEST_F(SdkStartTest, AMultilingualTextShowsTheDevicesLanguageAndTakesTurnsThroughTheRest) {
  Application::Current().systemLanguage = "en";
  Start();
  std::ignore = NauvoSimplePopup::ShowFromResourceTask("NauvoSimplePopup");
  Step();
  const Node& title = Named("Title");
  const auto shown = [&] { return Handle<TextLabel>(title.Get<TextLabel>())->Text(); };
  EXPECT_EQ(shown(), "Notice");
  // English is the last entry, so the next one is the first again.
  for (const char* next : {"알림", "Notice"}) {
    Handle<NauvoMultiLangText>(title.Get<NauvoMultiLangText>())->NextText();
    EXPECT_EQ(shown(), next);
  }
}

TEST_F(SdkStartTest, AttributionsFromAnotherThreadAreAnnouncedInOrder) {
  StartSdk();
  std::vector<std::string> campaigns;
  // The subscription is declared after the vector that it fills, so it is destroyed first and
  // can't write to a dead one.
  const ScopedSubscription listening =
      NauvoSdk::OnAttributionChanged.Subscribe([&](const auto& data) { campaigns.push_back(data.Campaign); });
  // Joining at once means that all three reports have been made before the next check. The list
  // must still be empty then, since listeners are called in a frame of the main thread and not on
  // the reporting one. The record that is null is dropped without an announcement.
  std::thread([&] {
    attribution->config.AttributionChanged(AttributionRecord{.Campaign = " first "});
    attribution->config.AttributionChanged(std::nullopt);
    attribution->config.AttributionChanged(AttributionRecord{.Campaign = "second"});
  }).join();
  EXPECT_THAT(campaigns, IsEmpty());
  Step();
  EXPECT_THAT(campaigns, ElementsAre("first", "second"));
}

TEST_F(SdkStartTest, TheInternalAdManagerSkipsBlankUnitsAndRetries) {
  WriteAsset("MonetizationSettings.json", "{}");
  Configs().useExternalAdManager = false;
  Configs().showBannerAdsOnInitialized = true;
  // The banner's unit stays blank, which must be logged as skipped both for its loading and for
  // its showing, while the other two formats load.
  Configs().adUnitData = {.AOS_IS = "interstitial", .AOS_RV = "rewarded"};
  StartSdk();
  EXPECT_THAT(std::exchange(calls, {}), Contains("ads.initialize"));
  // Throws away what the start logged, so that the messages matched below come from the end of the
  // ads' initialisation.
  log.Take(LogLevel::Debug);
  ads->FinishInitializing();
  EXPECT_THAT(calls, ElementsAre("ads.loadInterstitial", "ads.load"));
  EXPECT_THAT(log.Take(LogLevel::Debug),
              IsSupersetOf({"NauvoSdk Log :: Banner ad unit ID is empty. Initialization skipped.",
                            "NauvoSdk Log :: Banner ad unit ID is empty. Show skipped."}));

  // The minutes of play are reported meanwhile.
  const auto adCalls = [&] {
    std::vector<std::string> taken;
    std::ranges::copy_if(std::exchange(calls, {}), std::back_inserter(taken),
                         [](const std::string& call) { return call.starts_with("ads."); });
    return taken;
  };
  // The wait doubles with each failure in a row and stops growing at 64 seconds, which the
  // repeated last entry checks.
  for (const int delay : {2, 4, 8, 16, 32, 64, 64}) {
    adCalls();
    ads->Interstitial.LoadFailed.Raise("interstitial", {});
    // Stops a tenth of a second short of the retry and then goes a tenth past it, so the delay is
    // pinned to within that much on both sides.
    RunFor(delay - 0.1);
    EXPECT_THAT(adCalls(), IsEmpty());
    RunFor(0.2);
    EXPECT_THAT(adCalls(), ElementsAre("ads.loadInterstitial")) << "after " << delay << " s";
  }
}

TEST_F(SdkStartTest, SocialTrackingActivatesAtStartAndOnEachResume) {
  Start();
  runtime->SetPaused(true);
  runtime->SetPaused(false);
  // One activation comes from the start and one from the resume; the pause adds none.
  EXPECT_EQ(social->activations, 2);

  Quit();
  social->nativeReady = false;
  Start();
  runtime->SetPaused(false);
  // The start and the resume both find the native side not ready, yet together they log a single
  // error.
  EXPECT_EQ(log.TakeErrors().size(), 1u);
  EXPECT_EQ(social->activations, 0);
}

}  // namespace
}  // namespace cindervale::test
