/*
 * Takes the ads from unit ids to a steady supply in a fixed chain. `Initialize` stores the ids and
 * waits for the remote config, `StartMediation` sets up and starts the network, and
 * `OnMediationInitialized` subscribes to the ad events before it asks for the first ads. From then
 * on the event handlers do the work: an interstitial or rewarded ad that was closed or could not
 * be displayed is replaced at once, and a failed load is repeated after a delay that depends on
 * the failures in a row. A blank unit id stops its format at the load or show call, with a log
 * line.
 */
#include "publisher/sdk/nauvo_ads.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/wall_clock.h"
#include "publisher/sdk/nauvo_context.h"
#include "publisher/sdk/nauvo_remote_config.h"
#include "publisher/sdk/nauvo_sdk_configs.h"
#include "publisher/services/publisher_services.h"

namespace cindervale::publisher {
namespace {

using Remote = NauvoSdk::RemoteConfig::Predefined;

AdMediation& Mediation() { return *PublisherServices::Current().Ads; }

void LogUnit(std::string_view what, std::string_view adUnitId) {
  NauvoSdk::AddSdkLog(Format("{0} : {1}", what, adUnitId));
}

// An error without text adds no line to the SDK log.
void LogMessage(const AdError& error) {
  if (!error.Message.empty()) NauvoSdk::AddSdkLog(error.Message);
}

}  // namespace

void NauvoSdk::Ads::InvokeOnReceivedReward(int placementId) {
  CheckIsInitialized();
  OnReceivedReward.Raise(placementId);
}

// The ids are stored before the wait is set up, so they are in place whenever `StartMediation`
// runs.
void NauvoAds::Initialize(const AdUnitData& adUnitData) {
  _bannerAdUnit = adUnitData.AOS_BA;
  _interstitialAdUnit = adUnitData.AOS_IS;
  _rewardedAdUnit = adUnitData.AOS_RV;
  _onFetchCompleted = NauvoSdk::RemoteConfig::WhenFetchCompleted([this] { StartMediation(); });
}

void NauvoAds::StartMediation() {
  // Read here and not in `Initialize`, because the value belongs to the remote config and the
  // fetch has completed by now.
  Mediation().SetTestDeviceIds(Remote::TEST_DEVICES_IDFA);
  Mediation().SetCreativeDebuggerEnabled(false);
  // Subscribed before the start, so that an `Initialized` raised during the call below is not
  // missed.
  _onMediationInitialized = Mediation().Initialized.Subscribe([this](const auto&) { OnMediationInitialized(); });
  Mediation().Initialize();
}

void NauvoAds::OnMediationInitialized() {
  // The game's ad player may start the network a second time.
  _onMediationInitialized.Cancel();
  // A throw skips the remaining steps and is logged, but the flag and `OnInitialized` below follow
  // either way. `IsInitialized` therefore tells that this start has run its course, not that each
  // ad was requested.
  try {
    NauvoSdk::AddSdkLog("Max Sdk initialized");
    for (const std::string& unit : {_bannerAdUnit, _interstitialAdUnit, _rewardedAdUnit}) NauvoSdk::AddSdkLog(unit);
    // The handlers go in before the first loads, or an early result could pass unheard and with it
    // the retry that keeps the format going.
    ListenToBanner(Mediation().Banner);
    ListenToInterstitial(Mediation().Interstitial);
    ListenToRewarded(Mediation().Rewarded);

    if (NauvoSdk::Context::ShowBannerAdsOnInitialized) {
      InitializeBanner();
      ShowBanner();
    }
    LoadInterstitial();
    LoadRewardedAd();
  } catch (...) {
    NauvoSdk::AddSdkLog(MessageOf(std::current_exception()));
    NauvoSdk::AddSdkLog("Max Sdk Failed to initialized");
  }
  _initialized = true;
  OnInitialized.Raise();
}

void NauvoAds::InitializeBanner() {
  if (!IsConfigured(_bannerAdUnit)) return NauvoSdk::AddSdkLog("Banner ad unit ID is empty. Initialization skipped.");
  Mediation().CreateBanner(_bannerAdUnit, Color::Black);
}

void NauvoAds::ShowBanner() {
  if (!IsConfigured(_bannerAdUnit)) return NauvoSdk::AddSdkLog("Banner ad unit ID is empty. Show skipped.");
  NauvoSdk::AddSdkLog("Show Ba");
  Mediation().ShowBanner(_bannerAdUnit);
}

// Called once at the start and then by the event handlers. A blank id ends here: nothing is
// requested, so no retry is set up either.
void NauvoAds::LoadInterstitial() {
  if (!IsConfigured(_interstitialAdUnit)) return NauvoSdk::AddSdkLog("Interstitial ad unit ID is empty. Load skipped.");
  Mediation().LoadInterstitial(_interstitialAdUnit);
}

void NauvoAds::LoadRewardedAd() {
  if (!IsConfigured(_rewardedAdUnit)) return NauvoSdk::AddSdkLog("Rewarded ad unit ID is empty. Load skipped.");
  Mediation().LoadRewarded(_rewardedAdUnit);
}

void NauvoAds::ListenToBanner(AdEvents& banner) {
  Keep(banner.Loaded.Subscribe([this](std::string_view unit) {
    // The flag and the layout are updated before the raise, so a listener of `OnBannerLoaded`
    // already reads the new values.
    _bannerLoaded = true;
    _bannerLayout = Mediation().BannerLayout(_bannerAdUnit);
    OnBannerLoaded.Raise();
    LogUnit("OnAdLoadedEvent", unit);
  }));
  Keep(banner.LoadFailed.Subscribe([](std::string_view unit, const AdError& error) {
    LogUnit("Failed to load banner", unit);
    LogMessage(error);
  }));
}

void NauvoAds::ListenToInterstitial(AdEvents& interstitial) {
  Keep(interstitial.Loaded.Subscribe([this](std::string_view unit) {
    LogUnit("OnInterstitialLoadedEvent", unit);
    // A success ends the row of failures, so the next failure counts from 1 again.
    _interstitialLoadRetryAttempt = 0;
  }));
  Keep(interstitial.LoadFailed.Subscribe([this](std::string_view unit, const AdError&) {
    LogUnit("load fail interstitial", unit);
    // Raised before use: the first failure after a success asks for the delay of attempt 1, the
    // second for that of attempt 2.
    NauvoSdk::InvokeAfter([this] { LoadInterstitial(); }, AdRetryDelaySeconds(++_interstitialLoadRetryAttempt));
  }));
  // Loads without a delay and leaves the retry count alone, since it was the display that failed
  // and not a load.
  Keep(interstitial.DisplayFailed.Subscribe([this](std::string_view, const AdError&) { LoadInterstitial(); }));
  Keep(interstitial.Hidden.Subscribe([this](std::string_view unit) {
    _recentTimeStampIsAds = WallClock::UtcNow().UnixSeconds();
    LogUnit("interstitial dismissed", unit);
    LoadInterstitial();
  }));
}

void NauvoAds::ListenToRewarded(AdEvents& rewarded) {
  Keep(rewarded.Loaded.Subscribe([this](std::string_view unit) {
    LogUnit("Loaded rewarded video", unit);
    _rewardedVideoLoadRetryAttempt = 0;
  }));
  Keep(rewarded.LoadFailed.Subscribe([this](std::string_view unit, const AdError& error) {
    LogUnit("Failed to load rewarded video", unit);
    LogMessage(error);
    // Rewarded ads have a count of their own, so failing interstitials do not lengthen this delay.
    NauvoSdk::InvokeAfter([this] { LoadRewardedAd(); }, AdRetryDelaySeconds(++_rewardedVideoLoadRetryAttempt));
  }));
  Keep(rewarded.DisplayFailed.Subscribe([this](std::string_view unit, const AdError& error) {
    LogUnit("Failed to play rewarded video", unit);
    LoadRewardedAd();
    LogMessage(error);
  }));
  Keep(rewarded.Hidden.Subscribe([this](std::string_view unit) {
    LogUnit("Rewarded video dismiss", unit);
    LoadRewardedAd();
    // The next ad is requested above in either case. Only with the flag set does closing a
    // rewarded ad also restart the pacing of interstitials, with the placement count back at its
    // first value and the closing time set to now.
    if (!Remote::RV_RESET_INT_QUEUE) return;
    _tryCountToShowIS = Remote::INTERSTITIAL_FIRST_SHOW_AT_PLACEMENT;
    _recentTimeStampIsAds = WallClock::UtcNow().UnixSeconds();
  }));
  // The event brings only the unit id, so the placement is taken from the context at the moment
  // the reward arrives, not when this handler is set up.
  Keep(rewarded.RewardReceived.Subscribe(
      [](std::string_view) { NauvoSdk::Ads::InvokeOnReceivedReward(NauvoSdk::Context::LastRVPlacementId); }));
}

}  // namespace cindervale::publisher
