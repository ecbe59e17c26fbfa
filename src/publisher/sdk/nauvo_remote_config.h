#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "publisher/sdk/nauvo_sdk.h"
#include "publisher/services/remote_config_service.h"

namespace cindervale::publisher {

/// The remote values as the rest of the SDK sees them.
struct NauvoSdk::RemoteConfig {
  /// Named as their keys. They are written once in a run, when the fetch completes.
  struct Predefined {
    static inline bool TEST_AD_MODE = false;
    static inline int INTERSTITIAL_AD_TIME_INTERVAL = 0;
    static inline int INTERSTITIAL_FIRST_SHOW_AT_PLACEMENT = 0;
    static inline int INTERSTITIAL_AD_FREQUENCY_INTERVAL = 0;
    static inline std::string INTERSTITIAL_AD_INTERVAL_DEPENDENCY;
    static inline bool RV_RESET_INT_QUEUE = false;
    static inline int INTERSTITIAL_FIRST_SHOW_TIME = 60;
    static inline int INTERSTITIAL_SESSION_SHOW_TIME = 30;
    static inline bool REVIEW_MODE = false;
    static inline bool SHOW_PRIVACY_POLICY_POPUP_ON_START = false;
    static inline std::vector<std::string> TEST_DEVICES_IDFA;

    static void Reset();
  };

  static bool IsFetchCompleted();
  static engine::Event<>& OnFetchCompleted();
  /// Acts at once if the fetch has completed, and otherwise when it does.
  static Subscription WhenFetchCompleted(std::function<void()> action);
};

/// Fetches the remote values once in a run. Whatever goes wrong, it completes, with the defaults if need be.
class NauvoRemoteConfig {
 public:
  Event<> OnFetchCompleted;

  /// Begins the fetch.
  void Initialize() { FetchOrFallBack(); }
  bool IsFetchCompleted() const { return _fetchCompleted; }

  static const RemoteConfigService::Defaults& GetDefaults();
  /// A value that cannot be read as the type, or does not fit it, gives the key's default.
  static bool GetBooleanValue(std::string_view key);
  static double GetDoubleValue(std::string_view key);
  static int GetIntValue(std::string_view key);
  static std::string GetStringValue(std::string_view key);
  /// The remote value names the one version that is under review at the store.
  static bool IsReviewMode();

 private:
  Task<> FetchOrFallBack();
  void OnCompleteFetch();

  bool _fetchCompleted = false;
};

}  // namespace cindervale::publisher
