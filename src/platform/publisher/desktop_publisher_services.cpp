/*
 * Provides the publisher's services on the desktop. One call installs a test ad network, a
 * configuration read from a file and three sinks, which write what they are told to the debug log.
 * Questions put to the sinks are answered on the spot, so publisher code that waits for an
 * attribution or for the social service to start can go on. A separate call adds the two panel
 * classes to the component types.
 */
#include "platform/publisher/desktop_publisher_services.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/scene/template.h"
#include "platform/publisher/local_remote_config.h"
#include "platform/publisher/test_ad_mediation.h"
#include "publisher/services/publisher_services.h"

namespace cindervale::platform {
namespace {

using namespace publisher;

// Both queries call back before they return, so a caller must have its own state ready before it
// asks.
class AttributionSink final : public AttributionService {
 public:
  void Start(AttributionConfig) override { Log::Debug("[Attribution] started"); }
  void SetGlobalParameter(const CallbackParameter& parameter) override { Write("global", {parameter}); }
  void TrackEvent(const AttributionEvent& event) override { Write("event " + event.Token, event.Parameters); }
  void TrackAdRevenue(const AdRevenueRecord& record) override { Write("ad revenue", record.Parameters); }

  void QueryEnabled(std::function<void(bool)> answer) override { answer(true); }
  void Enable() override {}
  void GoOnline() override {}
  // An empty answer means that no attribution is known. The callback still runs, so nobody is left
  // waiting for it.
  void QueryAttribution(AttributionCallback answer) override { answer(std::nullopt); }

 private:
  static void Write(std::string_view what, const CallbackParameters& parameters) {
    std::string line = Format("[Attribution] {0}", what);
    for (const auto& [key, value] : parameters) {
      // Empty values are left out. An event "abc" with level=3 and an empty source is logged as
      // "[Attribution] event abc; level=3".
      if (!value.empty()) line += Format("; {0}={1}", key, value);
    }
    Log::Debug(line);
  }
};

class AnalyticsSink final : public AppAnalytics {
 public:
  Task<std::string> CheckDependencies() override { co_return std::string(Available); }
  void SetCollectionEnabled(bool enabled) override { Log::Debug(Format("[Analytics] collection={0}", enabled)); }
  void SetUserProperty(std::string_view name, std::string_view value) override {
    Log::Debug(Format("[Analytics] user {0}={1}", name, value));
  }

  void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) override {
    std::string line = Format("[Analytics] event {0}", name);
    for (const AnalyticsParameter& parameter : parameters) {
      // The value is a variant, and the generic lambda formats whichever type it holds. A type
      // added to the variant must be one that Format accepts.
      std::visit([&](const auto& value) { line += Format("; {0}={1}", parameter.Name, value); }, parameter.Value);
    }
    Log::Debug(line);
  }
};

// The native half counts as initialised from the start, while IsInitialized turns true only
// through Initialize.
class SocialSink final : public SocialEvents {
 public:
  void EnableNativeAutoInitialization() override {}
  bool IsNativeFullyInitialized() const override { return true; }

  bool IsInitialized() const override { return _initialized; }
  void Initialize(std::function<void()> completed) override {
    // Set before the callback, which may ask IsInitialized at once.
    _initialized = true;
    completed();
  }

  void EnableAutomaticAppEvents() override {}
  void EnableAdvertiserIdCollection() override {}
  void ActivateApp() override { Log::Debug("[Social] app activated"); }

 private:
  bool _initialized = false;
};

}  // namespace

void RegisterStandInComponents() {
  ComponentTypes::Add<TestAdPanel>("TestAdPanel");
  ComponentTypes::Add<TestPurchasePanel>("TestPurchasePanel");
}

// The translator goes to the ad network, the one service here that shows text to the player.
void InstallDesktopPublisherServices(Translator translate) {
  PublisherServices::Install({.Ads = std::make_shared<TestAdMediation>(std::move(translate)),
                              .Attribution = std::make_shared<AttributionSink>(),
                              .Analytics = std::make_shared<AnalyticsSink>(),
                              .RemoteConfig = std::make_shared<LocalRemoteConfig>(),
                              .Social = std::make_shared<SocialSink>(),
                              .PlatformName = "Desktop"});
}

}  // namespace cindervale::platform
