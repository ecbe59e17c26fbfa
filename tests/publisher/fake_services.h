/*
 * Replaces the outside services with objects that record what they are asked and answer under the
 * test's control. Four of them append to one Calls list owned by the test, so that the order
 * across services can be checked; the list must outlive them. Some answers come at once. Others
 * wait for the test: ad events until it raises them, a consent form until it calls closeForm, a
 * fetch until it completes the source. Fields such as showThrows, busyAnswers and enabled choose
 * the awkward cases.
 */
#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/errors.h"
#include "engine/core/format.h"
#include "engine/core/unicode.h"
#include "publisher/services/publisher_services.h"

namespace cindervale::test {

using namespace publisher;

/// What all the services were asked, in order.
using Calls = std::vector<std::string>;

/// Answers nothing by itself: the test raises its events.
struct FakeAdMediation final : AdMediation {
  explicit FakeAdMediation(Calls& calls) : calls(calls) {}

  void FinishInitializing(UserGeography geography = UserGeography::Other) {
    // The configuration is stored before the event goes out, so a handler that asks IsInitialized
    // or Configuration gets the new state.
    configuration = AdConfiguration{.IsSuccessfullyInitialized = true, .Geography = geography};
    Initialized.Raise(*configuration);
  }

  void SetCreativeDebuggerEnabled(bool) override {}
  void SetTestDeviceIds(std::span<const std::string> ids) override { testDevices.assign(ids.begin(), ids.end()); }
  void Initialize() override { calls.push_back("ads.initialize"); }
  bool IsInitialized() const override { return configuration.has_value(); }
  std::optional<AdConfiguration> Configuration() const override { return configuration; }

  void LoadRewarded(std::string_view) override { calls.push_back("ads.load"); }
  // Readiness is never the reason for a refusal here: a player that calls itself unready does so
  // from its own state.
  bool IsRewardedReady(std::string_view) const override { return true; }
  void ShowRewarded(std::string_view, std::string_view placement) override {
    // Recorded before the throw, so a show that fails still counts as asked.
    calls.push_back(Format("ads.show {0}", placement));
    if (showThrows) throw std::runtime_error("no activity");
  }
  void LoadInterstitial(std::string_view) override { calls.push_back("ads.loadInterstitial"); }

  void CreateBanner(std::string_view, Color) override { calls.push_back("ads.createBanner"); }
  void ShowBanner(std::string_view) override { calls.push_back("ads.showBanner"); }
  Rect BannerLayout(std::string_view) const override { return {}; }

  bool HasConsentPlatform() const override { return true; }
  // Each form replaces the callback of the one before. A test that wants to answer an earlier form
  // must copy closeForm first.
  void ShowConsentForm(std::function<void(std::optional<AdError>)> completed) override { closeForm = completed; }

  Calls& calls;
  std::optional<AdConfiguration> configuration;
  std::vector<std::string> testDevices;
  bool showThrows = false;
  std::function<void(std::optional<AdError>)> closeForm;
};

struct FakeAttribution final : AttributionService {
  explicit FakeAttribution(Calls& calls) : calls(calls) {}

  void Start(AttributionConfig started) override {
    calls.push_back("attribution.start");
    config = std::move(started);
  }
  void SetGlobalParameter(const CallbackParameter&) override {}
  void TrackEvent(const AttributionEvent& event) override {
    calls.push_back(event.Token);
    events.push_back(event);
  }
  // Recorded apart from the calls, so a test that compares the whole list of calls does not see ad
  // revenue there.
  void TrackAdRevenue(const AdRevenueRecord& record) override { adRevenue.push_back(record); }

  // Answers before it returns, so the caller must be ready for its callback during the call.
  void QueryEnabled(std::function<void(bool)> answer) override { answer(enabled); }
  void Enable() override { enabled = true; }
  void GoOnline() override {}
  void QueryAttribution(AttributionCallback) override { calls.push_back("attribution.query"); }

  Calls& calls;
  AttributionConfig config;
  std::vector<AttributionEvent> events;
  std::vector<AdRevenueRecord> adRevenue;
  bool enabled = true;
};

struct FakeAnalytics final : AppAnalytics {
  explicit FakeAnalytics(Calls& calls) : calls(calls) {}

  Task<std::string> CheckDependencies() override {
    // With busyAnswers at 2, two checks throw and the third succeeds. The count then runs below
    // zero, which still means not busy. A busy check leaves no entry in the calls.
    if (busyAnswers-- > 0) throw InvalidOperationError("Wait for checkDependencies to finish.");
    calls.push_back("analytics.check");
    co_return status;
  }
  void SetCollectionEnabled(bool) override { calls.push_back("analytics.collect"); }
  void SetUserProperty(std::string_view name, std::string_view) override {
    calls.push_back(Format("analytics.user {0}", name));
  }
  void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) override {
    calls.push_back(Format("analytics.{0}", name));
    std::vector<std::string> pairs;
    for (const AnalyticsParameter& parameter : parameters) {
      pairs.push_back(
          std::visit([&](const auto& value) { return Format("{0}={1}", parameter.Name, value); }, parameter.Value));
    }
    events.push_back(Join(pairs, " "));
  }

  Calls& calls;
  /// The parameters of each event logged, as "name=value name=value".
  std::vector<std::string> events;
  int busyAnswers = 0;
  std::string status{Available};
};

/// Its fetch waits for the test to complete `fetch`.
struct FakeRemoteConfig final : RemoteConfigService {
  explicit FakeRemoteConfig(Calls& calls) : calls(calls) {}

  Task<> SetDefaults(Defaults defaults) override {
    for (const auto& [key, text] : defaults) _values[key] = {text, RemoteValueSource::DefaultValue};
    co_return;
  }
  Task<FetchResult> Fetch() override {
    calls.push_back("remote.fetch");
    // Each fetch on this object hands out the task of the same source, so a later launch needs a
    // new fake.
    return fetch.GetTask();
  }
  Task<> Activate() override {
    // Only the keys in remote change; the rest keep their default and its source. Fill remote
    // before this runs, since entries added later wait for another Activate.
    for (const auto& [key, text] : remote) _values[key] = {text, RemoteValueSource::RemoteValue};
    co_return;
  }
  // A key with neither a default nor an activated value throws std::out_of_range.
  RemoteValue Get(std::string_view key) const override { return _values.at(std::string(key)); }

  Calls& calls;
  CompletionSource<FetchResult> fetch;
  std::map<std::string, std::string> remote;

 private:
  std::map<std::string, RemoteValue> _values;
};

struct FakeSocial final : SocialEvents {
  void EnableNativeAutoInitialization() override {}
  bool IsNativeFullyInitialized() const override { return nativeReady; }
  bool IsInitialized() const override { return initialized; }
  void Initialize(std::function<void()> completed) override {
    // Set first, because completed runs inside this call and may ask IsInitialized.
    initialized = true;
    completed();
  }
  void EnableAutomaticAppEvents() override {}
  void EnableAdvertiserIdCollection() override {}
  void ActivateApp() override { ++activations; }

  bool nativeReady = true;
  bool initialized = false;
  int activations = 0;
};

}  // namespace cindervale::test
