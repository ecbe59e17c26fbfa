/*
 * Starts the publisher's services in a fixed order and holds the state they share. The first
 * component to wake becomes the instance, and its `OnStart` launches `RunStartSequence`, which
 * loads the settings, fetches the remote values, starts tracking and ads, and finally raises
 * `OnInitialized`. The static functions work on one `SdkState`, which the load hook replaces as a
 * whole. Attribution data takes a separate path: it is queued under a lock and handed out by
 * `OnUpdate`.
 */
#include "publisher/sdk/nauvo_sdk.h"

#include <deque>
#include <mutex>

#include "engine/canvas/text_label.h"
#include "engine/core/application.h"
#include "engine/core/errors.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/fields.h"
#include "publisher/sdk/dependency_check.h"
#include "publisher/sdk/nauvo_adjust.h"
#include "publisher/sdk/nauvo_ads.h"
#include "publisher/sdk/nauvo_context.h"
#include "publisher/sdk/nauvo_diagnostics.h"
#include "publisher/sdk/nauvo_events.h"
#include "publisher/sdk/nauvo_firebase_event.h"
#include "publisher/sdk/nauvo_play_timer.h"
#include "publisher/sdk/nauvo_privacy_policy.h"
#include "publisher/sdk/nauvo_remote_config.h"
#include "publisher/sdk/nauvo_sdk_configs.h"
#include "publisher/services/publisher_services.h"

namespace cindervale::publisher {
namespace {

constexpr std::string_view UserIdKey = "nauvoSdk.cuid";

constexpr std::pair<std::string_view, std::string_view> StoresByInstaller[] = {
    {"com.android.vending", "google_play"},
    {"com.sec.android.app.samsungapps", "galaxy_store"},
    {"com.skt.skaf.A000Z00040", "one_store"},
    {"com.apple.AppStore", "apple_app_store"},
};

/// Everything that starts afresh with the game.
struct SdkState {
  Handle<NauvoSdk> instance;
  std::shared_ptr<const NauvoSdkConfigs> configs;
  std::string cuid;
  bool initialized = false;
  bool eventTrackingReady = false;
  std::optional<NauvoAttributionData> attribution;

  NauvoFirebaseEvent impressionEvents;
  NauvoRemoteConfig remoteConfig;
  NauvoAds ads;
  NauvoAdjust attributionWrapper;
  NauvoTimeSpentLogger timeSpentLogger;
};

auto state = std::make_unique<SdkState>();

// Guards the queue below. Both stand outside `SdkState`, so replacing the state on the main thread
// does not touch what another thread may be using.
std::mutex attributionLock;
std::deque<NauvoAttributionData> pendingAttributions;

// Takes one entry, oldest first, and releases the lock on return. Subscribers thus run without the
// lock and may call `SetAttribution` themselves.
std::optional<NauvoAttributionData> TakePendingAttribution() {
  const std::scoped_lock lock(attributionLock);
  if (pendingAttributions.empty()) return std::nullopt;
  NauvoAttributionData oldest = std::move(pendingAttributions.front());
  pendingAttributions.pop_front();
  return oldest;
}

// Makes the id on first use and stores it, so later runs get the same one for as long as the
// preferences last.
std::string StoredUserId() {
  if (!Preferences::HasKey(UserIdKey)) Preferences::SetString(UserIdKey, Random::Guid());
  return Preferences::GetString(UserIdKey);
}

/// Every event carries the user id and the remote values, so nothing can be sent before both are known.
Task<> WaitForEventContext() {
  // With `autoCUID` on, only the fetch is waited for, as the id was set just before. With it off,
  // the wait lasts until the game passes a non-empty id to `SetCUID`, and without one the start
  // goes no further.
  return WaitUntil([] {
    return (NauvoSdk::SdkConfigs().autoCUID || !NauvoSdk::CUID().empty()) && NauvoSdk::RemoteConfig::IsFetchCompleted();
  });
}

Task<> AskForTrackingAuthorization() {
  try {
    // A failed request is logged and swallowed, so the start sequence carries on without an
    // answer.
    co_await NauvoAdjust::RequestAppTrackingAuthorizationAsync();
  } catch (...) {
    Log::Error(Format("[NauvoSdk] ATT authorization request failed: {0}", MessageOf(std::current_exception())));
  }
}

// The action is taken by value, so it lives in the suspended routine after the caller's own copy
// is gone.
Routine CallAfter(std::function<void()> action, double delay) {
  co_await Seconds{delay};
  action();
}

}  // namespace

void NauvoSdk::RuntimeInitializeOnLoad() {
  state = std::make_unique<SdkState>();
  // The two events are static members and not part of `SdkState`, so a new state alone would leave
  // old subscribers attached.
  OnInitialized.Clear();
  OnAttributionChanged.Clear();
  Event::ResetPendingBootEvents();

  const std::scoped_lock lock(attributionLock);
  pendingAttributions.clear();
}

void NauvoSdk::Describe(Fields& fields) {
  fields("showSdkLog", _showSdkLog)("showQaLog", _showQaLog)("playTimer", _playTimer);
}

void NauvoSdk::OnWake() {
  // A second component, such as one from a reloaded scene, removes its own node and leaves the
  // first in charge.
  if (state->instance) return GetNode().Destroy();
  state->instance = this;
}

void NauvoSdk::OnStart() {
  // Keeps a duplicate that is already marked for removal from running the sequence a second time.
  if (state->instance == this) RunStartSequence(this);
}

void NauvoSdk::OnUpdate() {
  while (const auto attribution = TakePendingAttribution()) {
    // Stored before the event is raised, so `Attribution()` agrees with the argument inside a
    // subscriber. The loop empties the queue, and with two entries waiting both are announced in
    // order and the later one stays.
    state->attribution = attribution;
    OnAttributionChanged.Raise(*attribution);
  }
}

Task<> NauvoSdk::RunStartSequence(Handle<NauvoSdk> self) {
  // Must come first, as `SdkConfigs()` throws until the settings are loaded. The screen log
  // follows so that later log lines can reach the label.
  state->configs = NauvoSdkConfigs::Load();
  self->PrepareScreenLog();
  NauvoDiagnostics::Write("nauvo_init_started");

  const bool dependenciesReady = co_await CheckAppServiceDependencies();
  NauvoDiagnostics::Write(dependenciesReady ? "firebase_dependencies_ready" : "firebase_dependencies_failed");
  // Ends the start for good: `initialized` stays false and `OnInitialized` is not raised.
  if (!dependenciesReady) co_return;

  Context::ShowBannerAdsOnInitialized = SdkConfigs().showBannerAdsOnInitialized;
  Context::Session.Increment();

  // Only begins the fetch. The id is set while it may still be running, and the wait below joins
  // the two.
  state->remoteConfig.Initialize();
  if (SdkConfigs().autoCUID) SetCUID(StoredUserId());
  co_await WaitForEventContext();

  state->attributionWrapper.Initialize();
  // From here events can be tracked although `IsInitialized` is still false. The flag is set
  // before the queued boot events are flushed.
  state->eventTrackingReady = true;
  Event::FlushPendingBootEvents();
  co_await AskForTrackingAuthorization();

  if (!SdkConfigs().useExternalAdManager) state->ads.Initialize(SdkConfigs().adUnitData);
  // Returns quickly if consent is already stored. Otherwise the rest of the sequence, including
  // `OnInitialized`, waits for the player's answer.
  if (RemoteConfig::Predefined::SHOW_PRIVACY_POLICY_POPUP_ON_START) co_await PrivacyPolicy::ShowPopup();

  state->impressionEvents.Initialize();
  self->_playTimer->Initialize();
  state->timeSpentLogger.Initialize();

  // Set before the event, so subscribers that call `CheckIsInitialized` do not get an exception.
  state->initialized = true;
  NauvoDiagnostics::Write("nauvo_ready");
  if (Context::Session.Get() == 1) Event::LogTutorialEnd(0, "init_tutorial");
  OnInitialized.Raise();
  NauvoAdjust::RequestAttribution();
}

void NauvoSdk::PrepareScreenLog() {
  const Handle<Node> canvas = GetNode().Find("LogCanvas");
  _screenLog = Handle<Node>(canvas->Find("TextLog"))->Get<TextLabel>();
  // The canvas is shown if either kind of log is wanted; `AddLog` then checks the flag for the
  // kind it was given.
  canvas->SetActive(_showSdkLog || _showQaLog);
}

bool NauvoSdk::IsInitialized() { return state->initialized; }

void NauvoSdk::CheckIsInitialized() {
  if (!IsInitialized()) throw NauvoSdkNotInitializedException();
}

bool NauvoSdk::IsAdjustEventTrackingReady() { return state->eventTrackingReady; }

const std::string& NauvoSdk::CUID() { return state->cuid; }

void NauvoSdk::SetCUID(std::string cuid) {
  state->cuid = std::move(cuid);
  // Reads the stored id, since the parameter has been moved from. A non-empty id also releases
  // `WaitForEventContext`.
  PublisherServices::Current().Analytics->SetUserProperty("cuid", state->cuid);
}

const std::optional<NauvoAttributionData>& NauvoSdk::Attribution() { return state->attribution; }

void NauvoSdk::SetAttribution(const std::optional<AttributionRecord>& record) {
  // The record is converted before the lock is taken, and one that yields no attribution is not
  // queued.
  if (auto attribution = NauvoAttributionData::FromAdjust(record)) {
    const std::scoped_lock lock(attributionLock);
    pendingAttributions.push_back(std::move(*attribution));
  }
}

// Looks for an exact match of the installer's package name: "com.android.vending" gives
// "google_play", and an installer that is not in the table gives "unknown".
std::string_view NauvoSdk::GetStoreName() {
  for (const auto& [installer, store] : StoresByInstaller) {
    if (installer == Application::Current().installer) return store;
  }
  return "unknown";
}

Task<> NauvoSdk::RequestAppTrackingAuthorizationOnTitleAsync() {
  return NauvoAdjust::RequestAppTrackingAuthorizationAsync();
}

const NauvoSdkConfigs& NauvoSdk::SdkConfigs() {
  if (!state->configs) throw InvalidOperationError("NauvoSdkConfigs is not loaded.");
  // The reference is good while the current state holds the settings; do not keep it across
  // `RuntimeInitializeOnLoad`.
  return *state->configs;
}

NauvoAdjust& NauvoSdk::AttributionWrapper() { return state->attributionWrapper; }

NauvoRemoteConfig& NauvoSdk::RemoteConfigFetcher() { return state->remoteConfig; }

void NauvoSdk::AddSdkLog(std::string_view text) { AddLog("NauvoSdk Log :: ", &NauvoSdk::_showSdkLog, text); }

void NauvoSdk::AddQaLog(std::string_view text) { AddLog("NauvoSdk QaLog :: ", &NauvoSdk::_showQaLog, text); }

// The member pointer selects which flag decides about the screen. The debug log gets the line
// regardless, with its prefix, even before an instance exists. The label gets the text without the
// prefix, added below what it already shows, so its text keeps growing.
void NauvoSdk::AddLog(std::string_view prefix, bool NauvoSdk::*shown, std::string_view text) {
  Log::Debug(Format("{0}{1}", prefix, text));
  const NauvoSdk* const sdk = state->instance.Get();
  if (sdk && sdk->*shown && sdk->_screenLog)
    sdk->_screenLog->SetText(Format("{0}\n {1}", sdk->_screenLog->Text(), text));
}

void NauvoSdk::InvokeAfter(std::function<void()> action, double delay) {
  StartCoroutineByInstance(CallAfter(std::move(action), delay));
}

// The routine runs on the instance, so this and `InvokeAfter` may be called only once a component
// has woken.
void NauvoSdk::StartCoroutineByInstance(Routine routine) { state->instance->StartRoutine(std::move(routine)); }

}  // namespace cindervale::publisher
