#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "publisher/sdk/nauvo_sdk.h"
#include "publisher/services/ad_mediation.h"

namespace cindervale::publisher {

struct AdUnitData;

struct NauvoSdk::Ads {
  static inline engine::Event<int /*placementId*/> OnReceivedReward;

  /// Throws until the SDK is ready.
  static void InvokeOnReceivedReward(int placementId);
};

/// The SDK's own ad manager, for a game that has none. It starts the ad network, shows a banner if that is wanted, and
/// keeps an interstitial and a rewarded ad loaded. A format without a unit id is skipped.
class NauvoAds {
 public:
  Event<> OnInitialized;
  Event<> OnBannerLoaded;

  void Initialize(const AdUnitData& adUnitData);
  bool IsInitialized() const { return _initialized; }

  void InitializeBanner();
  void ShowBanner();
  bool IsBannerLoaded() const { return _bannerLoaded; }
  const Rect& BannerLayout() const { return _bannerLayout; }

  void LoadInterstitial();
  void LoadRewardedAd();

  static bool IsConfigured(std::string_view adUnitId) { return !IsBlank(adUnitId); }

 private:
  void StartMediation();
  void OnMediationInitialized();
  void ListenToBanner(AdEvents& banner);
  void ListenToInterstitial(AdEvents& interstitial);
  void ListenToRewarded(AdEvents& rewarded);
  void Keep(Subscription subscription) { _adSubscriptions.emplace_back(std::move(subscription)); }

  bool _initialized = false;
  bool _bannerLoaded = false;
  Rect _bannerLayout;

  /// The pacing of interstitials: when the last ad closed, in Unix seconds, and how many placements are yet to pass.
  std::int64_t _recentTimeStampIsAds = 0;
  int _tryCountToShowIS = 0;

  std::string _bannerAdUnit;
  std::string _interstitialAdUnit;
  std::string _rewardedAdUnit;
  int _interstitialLoadRetryAttempt = 0;
  int _rewardedVideoLoadRetryAttempt = 0;

  ScopedSubscription _onFetchCompleted;
  ScopedSubscription _onMediationInitialized;
  std::vector<ScopedSubscription> _adSubscriptions;
};

}  // namespace cindervale::publisher
