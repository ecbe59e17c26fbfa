#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "publisher/sdk/nauvo_attribution_data.h"

namespace cindervale::engine {
class TextLabel;
}

namespace cindervale::publisher {

class NauvoAdjust;
class NauvoPlayTimer;
class NauvoRemoteConfig;
struct NauvoSdkConfigs;

/// The front of the publisher's SDK: the one component that starts its services in order and says when they are ready.
/// A start that fails leaves it uninitialised for the run. For the main thread, except `SetAttribution`.
class NauvoSdk final : public Component {
 public:
  struct Context;        // nauvo_context.h
  class Event;           // nauvo_events.h
  struct RemoteConfig;   // nauvo_remote_config.h
  struct Ads;            // nauvo_ads.h
  struct PrivacyPolicy;  // nauvo_privacy_policy.h

  struct NauvoSdkNotInitializedException : std::logic_error {
    NauvoSdkNotInitializedException() : logic_error("NauvoSdk is not initialized.") {}
  };

  static inline engine::Event<> OnInitialized;
  static inline engine::Event<const NauvoAttributionData&> OnAttributionChanged;

  /// The load hook: new services, no subscribers, nothing queued.
  static void RuntimeInitializeOnLoad();

  static bool IsInitialized();
  static void CheckIsInitialized();
  /// The attribution service has started, which is well before the SDK is ready.
  static bool IsAdjustEventTrackingReady();

  /// The SDK's id for the player; empty until the start has got that far.
  static const std::string& CUID();
  static void SetCUID(std::string cuid);

  static const std::optional<NauvoAttributionData>& Attribution();
  /// From any thread. It is taken up and announced in the next frame.
  static void SetAttribution(const std::optional<AttributionRecord>& record);

  /// Of the store that installed the game.
  static std::string_view GetStoreName();
  static Task<> RequestAppTrackingAuthorizationOnTitleAsync();

  // For the SDK's own services

  /// Throws before the start has loaded them.
  static const NauvoSdkConfigs& SdkConfigs();
  static void AddSdkLog(std::string_view text);
  static void AddQaLog(std::string_view text);
  /// After so much scaled time.
  static void InvokeAfter(std::function<void()> action, double delay);
  static void StartCoroutineByInstance(Routine routine);

  void Describe(Fields& fields) override;

 private:
  static NauvoAdjust& AttributionWrapper();
  static NauvoRemoteConfig& RemoteConfigFetcher();
  static void AddLog(std::string_view prefix, bool NauvoSdk::*shown, std::string_view text);

  void OnWake() override;
  void OnStart() override;
  void OnUpdate() override;

  static Task<> RunStartSequence(Handle<NauvoSdk> self);
  void PrepareScreenLog();

  bool _showSdkLog = true;
  bool _showQaLog = true;
  Handle<NauvoPlayTimer> _playTimer;
  Handle<TextLabel> _screenLog;
};

}  // namespace cindervale::publisher
