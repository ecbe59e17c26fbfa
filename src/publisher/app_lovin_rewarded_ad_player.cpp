/*
 * Takes one rewarded ad unit through its cycle: start the network, load, show, reward, hide, load
 * again. Initialize subscribes to the network's events and installs the component in both ports,
 * and OnSdkInitialized asks for the first ad. _showing lasts as long as the ad holds the screen,
 * while _activeCompletion is the caller's open request, which a reward or the watchdog may end
 * sooner. The consent form runs beside this cycle with its own flag, revision and completion.
 */
#include "publisher/app_lovin_rewarded_ad_player.h"

#include <algorithm>

#include "engine/core/application.h"
#include "engine/core/format.h"
#include "engine/core/main_thread.h"
#include "engine/core/time.h"
#include "engine/core/unicode.h"
#include "engine/scene/node.h"
#include "ports/monetization_settings.h"
#include "ports/publisher_analytics.h"
#include "publisher/services/publisher_services.h"

namespace cindervale::publisher {
namespace {

AdMediation& Mediation() { return *PublisherServices::Current().Ads; }

void Record(std::string_view kind, std::string_view detail = {}) { PublisherAnalytics::RecordDiagnostic(kind, detail); }

}  // namespace

void AppLovinRewardedAdPlayer::Bootstrap() {
  const auto settings = MonetizationSettings::Load();
  if (!settings || !settings->AppLovinEnabled) return;

  const std::string adUnitId = settings->GetRewardedAdUnitId();
  if (adUnitId.empty()) return Log::Warning("[Monetization] AppLovin is enabled but the rewarded ad unit id is empty.");
  Node::Create("[AppLovinRewardedAdPlayer]").Add<AppLovinRewardedAdPlayer>().Initialize(adUnitId);
}

void AppLovinRewardedAdPlayer::Initialize(std::string_view adUnitId) {
  if (_disposed || std::exchange(_initializationStarted, true)) return;
  _adUnitId = Trim(adUnitId);

  // Subscribing comes first because the branch below may ask for an ad at once, and the answer
  // needs its handlers in place.
  RegisterCallbacks();
  RewardedAdService::Install(this);
  PrivacyCenterService::Install(this);
  Mediation().SetCreativeDebuggerEnabled(false);

  // If the network is already running, its event is past, so the handler is called directly. A
  // configuration that cannot be read stays empty, and loading begins all the same.
  if (Mediation().IsInitialized()) {
    std::optional<AdConfiguration> configuration;
    Guarded([&] { configuration = Mediation().Configuration(); });
    OnSdkInitialized(configuration);
  } else {
    StartRoutine(InitializeAfterPublisherConfiguration());
  }
}

void AppLovinRewardedAdPlayer::RegisterCallbacks() {
  _onSdkInitialized = Mediation().Initialized.Subscribe([this](const auto& found) { OnSdkInitialized(found); });

  const auto listen = [this](auto& event, auto handler) {
    // Events of other ad units are dropped here, so the handlers need no check of their own. They
    // receive only what follows the unit id: an error for the two failures, nothing they use for
    // the rest.
    _adCallbacks.emplace_back(event.Subscribe([this, handler](std::string_view adUnitId, const auto&... details) {
      if (IsOwnAdUnit(adUnitId)) (this->*handler)(details...);
    }));
  };
  AdEvents& rewarded = Mediation().Rewarded;
  listen(rewarded.Loaded, &AppLovinRewardedAdPlayer::OnAdLoaded);
  listen(rewarded.LoadFailed, &AppLovinRewardedAdPlayer::OnAdLoadFailed);
  listen(rewarded.DisplayFailed, &AppLovinRewardedAdPlayer::OnAdDisplayFailed);
  listen(rewarded.RewardReceived, &AppLovinRewardedAdPlayer::OnAdReceivedReward);
  listen(rewarded.Hidden, &AppLovinRewardedAdPlayer::OnAdHidden);
}

Routine AppLovinRewardedAdPlayer::InitializeAfterPublisherConfiguration() {
  // The first frame is waited out in any case: the hook that closes the gate may run after ours.
  co_await NextFrame{};
  while (PublisherAnalytics::AdvertisingConfigurationPending()) co_await NextFrame{};

  // CompleteAdvertisingConfiguration stores the ids before it opens the gate, so they are complete
  // here, and the network gets them before it starts.
  Mediation().SetTestDeviceIds(PublisherAnalytics::TestDeviceIds());
  Record("max_init_requested", Format("test_devices={0}", PublisherAnalytics::TestDeviceIds().size()));
  Mediation().Initialize();
}

void AppLovinRewardedAdPlayer::OnSdkInitialized(const std::optional<AdConfiguration>& configuration) {
  // Reached from the event or straight from Initialize, but the start runs once. Setting the flag
  // also lets CanLoad pass for the first load below.
  if (_disposed || std::exchange(_sdkInitialized, true)) return;
  Record("max_ready", "test_mode=" + (configuration ? FormatValue(configuration->IsTestModeEnabled) : ""));
  _onSdkInitialized.Cancel();
  RefreshPrivacyChoicesAvailability(configuration);
  LoadRewardedAd();
}

void AppLovinRewardedAdPlayer::RefreshPrivacyChoicesAvailability(std::optional<AdConfiguration> configuration) {
  // Worked out once, at the start; IsPrivacyChoicesAvailable reads the stored answer. The
  // configuration is asked for again if the caller had none.
  _privacyChoicesAvailable = AskSafely([&] {
    if (!configuration) configuration = Mediation().Configuration();
    return configuration && configuration->IsSuccessfullyInitialized &&
           configuration->Geography == UserGeography::Gdpr && Mediation().HasConsentPlatform();
  });
}

void AppLovinRewardedAdPlayer::OnDestroy() {
  // All state is closed before any callback runs, so a caller that asks again from its callback
  // finds nothing ready. Uninstall fails the request held by the port; the completion kept here is
  // failed as well, which for a port's request finds the slot already closed.
  _disposed = _quarantined = true;
  _sdkInitialized = _showing = _privacyChoicesAvailable = _privacyChoicesShowing = false;
  ++_privacyChoicesRevision;
  const Completion privacyCompletion = std::exchange(_privacyChoicesCompletion, nullptr);

  CancelLoadRetry();
  _onSdkInitialized.Cancel();
  _adCallbacks.clear();
  _adUnitId.clear();

  PrivacyCenterService::Uninstall(this);
  CompleteSafely(privacyCompletion, false);
  RewardedAdService::Uninstall(this);
  CompleteActive(false);
}

// Loading

void AppLovinRewardedAdPlayer::LoadRewardedAd() {
  // A load refused here is not remembered. EndShowing asks again once the ad is gone.
  if (!CanLoad()) return;
  // Without this, a retry still waiting would later ask for another ad on top of this one.
  CancelLoadRetry();
  Record("ad_load_requested");
  Mediation().LoadRewarded(_adUnitId);
}

void AppLovinRewardedAdPlayer::OnAdLoaded() {
  CancelLoadRetry();
  // The next failure counts from attempt 1 again.
  _loadRetryAttempt = 0;
  Record("ad_loaded");
}

void AppLovinRewardedAdPlayer::OnAdLoadFailed(const AdError& error) {
  // No retry is planned during an ad or a quarantine, as CanLoad would refuse it; EndShowing loads
  // afterwards.
  if (_showing || _quarantined) return;
  Record("ad_load_failed", "code=" + error.Code);

  const double delay = AdRetryDelaySeconds(++_loadRetryAttempt);
  Log::Warning(Format("[Monetization] Rewarded ad load failed ({0}); retrying in {1:0}s.", error.Code, delay));
  CancelLoadRetry();
  _loadRetry = StartRoutine(LoadAfterDelay(delay));
}

Routine AppLovinRewardedAdPlayer::LoadAfterDelay(double delaySeconds) {
  co_await RealSeconds{delaySeconds};
  // The routine forgets its own id first, otherwise CancelLoadRetry inside LoadRewardedAd would
  // stop the very routine it is called from.
  _loadRetry = {};
  LoadRewardedAd();
}

// Showing

std::string_view AppLovinRewardedAdPlayer::PlacementName(RewardedAdPlacement placement) {
  // These names go to the network with the show request as well as into the diagnostics, so
  // changing one changes both.
  switch (placement) {
    case RewardedAdPlacement::AttackBuff:
      return "rv_attack_buff";
    case RewardedAdPlacement::IncomeBuff:
      return "rv_income_buff";
    case RewardedAdPlacement::ChallengeBonus:
      return "rv_challenge_bonus";
    case RewardedAdPlacement::RebirthBonus:
      return "rv_rebirth_bonus";
  }
  return "rv_unknown";
}

bool AppLovinRewardedAdPlayer::IsReady() const {
  // After the reward _activeCompletion is empty, but _showing still holds until the ad is hidden,
  // so CanLoad keeps a second ad from starting over the first.
  return CanLoad() && !_activeCompletion && Mediation().IsRewardedReady(_adUnitId);
}

void AppLovinRewardedAdPlayer::Show(RewardedAdPlacement placement, Completion completed) {
  if (!completed) return;
  if (!IsReady()) return void(CompleteSafely(completed, false));

  // Set before the network is called, since its events may arrive from within ShowRewarded and a
  // reward counts only with both _showing and the completion in place.
  _activeCompletion = std::move(completed);
  _rewardedForegroundElapsed = 0;
  _showing = true;
  Record("ad_show_requested", PlacementName(placement));
  if (!Guarded([&] { Mediation().ShowRewarded(_adUnitId, PlacementName(placement)); })) EndShowing();
}

void AppLovinRewardedAdPlayer::OnAdReceivedReward() {
  // Ignores a second reward, and one that comes after the watchdog has failed the request.
  // _showing is left set, because the ad is still on the screen.
  if (!IsAwaitingReward()) return;
  Record("ad_reward_received");
  CompleteActive(true);
}

void AppLovinRewardedAdPlayer::OnAdHidden() {
  Record("ad_hidden");
  EndShowing();
}

void AppLovinRewardedAdPlayer::OnAdDisplayFailed(const AdError& error) {
  Record("ad_display_failed", "code=" + error.Code);
  Log::Warning(Format("[Monetization] Rewarded ad display failed ({0}).", error.Code));
  EndShowing();
}

void AppLovinRewardedAdPlayer::EndShowing() {
  // Both flags must fall before the load below, which CanLoad refuses while either is set. Apart
  // from teardown, this is also the only way out of the watchdog's quarantine. After a reward the
  // completion is already gone, so the false that follows reaches nobody and the grant stands.
  _showing = _quarantined = false;
  _rewardedForegroundElapsed = 0;
  CompleteActive(false);
  LoadRewardedAd();
}

/// The watchdog. Time away from the game does not count, nor does the long frame after it.
void AppLovinRewardedAdPlayer::OnUpdate() {
  if (!IsAwaitingReward() || !Application::Current().hasFocus) return;
  // A frame of 40 seconds after a return adds only 0.25, so the limit of 180 takes at least 720
  // counted frames.
  _rewardedForegroundElapsed += std::min(Time::UnscaledDelta(), WatchdogMaximumDeltaSeconds);
  if (_rewardedForegroundElapsed < RewardedRequestForegroundTimeoutSeconds) return;

  // Set before the request is failed, so a caller that asks again at once finds IsReady false.
  // _showing stays set until the network reports the ad hidden or its display failed.
  _quarantined = true;
  Log::Warning(
      "[Monetization] Rewarded ad produced no terminal callback; failing the request and quarantining playback until "
      "MAX settles it.");
  CompleteActive(false);
}

void AppLovinRewardedAdPlayer::CompleteActive(bool granted) {
  // Taken out before it is called, so a second ending finds nothing, and a request made from
  // within the callback keeps its own completion.
  const Completion completed = std::exchange(_activeCompletion, nullptr);
  if (completed) Record("ad_completion", Format("granted={0}", granted));
  CompleteSafely(completed, granted);
}

// Privacy choices

bool AppLovinRewardedAdPlayer::IsPrivacyChoicesAvailable() const {
  return !_disposed && _sdkInitialized && _privacyChoicesAvailable && !_privacyChoicesShowing;
}

void AppLovinRewardedAdPlayer::ShowPrivacyChoices(Completion completed) {
  if (!IsPrivacyChoicesAvailable()) return void(CompleteSafely(completed, false));

  _privacyChoicesShowing = true;
  _privacyChoicesCompletion = std::move(completed);
  const int revision = ++_privacyChoicesRevision;
  // The form may close late, on another thread or after this component is gone, so its callback
  // carries a handle and the revision instead of a plain pointer.
  const auto onFormClosed = std::bind_front(QueuePrivacyChoicesCompletion, Handle(this), revision);
  if (!Guarded([&] { Mediation().ShowConsentForm(onFormClosed); })) CompletePrivacyChoices(revision, AdError{});
}

void AppLovinRewardedAdPlayer::QueuePrivacyChoicesCompletion(Handle<AppLovinRewardedAdPlayer> player, int revision,
                                                             std::optional<AdError> error) {
  // Copies everything, as it may run after this method has returned. The handle is tested when the
  // lambda runs, not when it is posted.
  const auto complete = [=] {
    if (player) player->CompletePrivacyChoices(revision, error);
  };
  MainThread::IsCurrent() ? complete() : MainThread::Post(complete);
}

void AppLovinRewardedAdPlayer::CompletePrivacyChoices(int revision, const std::optional<AdError>& error) {
  // If form 1 reports only after form 2 was opened, its revision no longer matches and the second
  // request stays open.
  if (!_privacyChoicesShowing || revision != _privacyChoicesRevision) return;
  _privacyChoicesShowing = false;
  if (error && !error->Code.empty()) {
    Log::Warning(Format("[Monetization] Privacy choices failed ({0}): {1}", error->Code, error->Message));
  }
  // Only a missing error means success. One with an empty code, as passed when the form could not
  // be opened, still completes with false but logs no warning.
  CompleteSafely(std::exchange(_privacyChoicesCompletion, nullptr), !error);
}

}  // namespace cindervale::publisher
