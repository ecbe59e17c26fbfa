#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "ports/privacy_center_service.h"
#include "ports/rewarded_ad_service.h"
#include "publisher/services/ad_mediation.h"

namespace cindervale::publisher {

/// Serves the game's two advertising ports from the ad network. It starts the network once the advertising gate is
/// open, keeps one rewarded ad loaded, and settles every request exactly once, even if the network never answers.
class AppLovinRewardedAdPlayer final : public Component, public IRewardedAdPlayer, public IPrivacyChoicesPresenter {
 public:
  static constexpr double RewardedRequestForegroundTimeoutSeconds = 180;
  static constexpr double WatchdogMaximumDeltaSeconds = 0.25;

  /// A load hook: makes the player if the monetisation settings ask for one.
  static void Bootstrap();
  /// Installs it in both ports. Only the first call counts.
  void Initialize(std::string_view adUnitId);

  bool IsReady() const override;
  void Show(RewardedAdPlacement placement, Completion completed) override;
  static std::string_view PlacementName(RewardedAdPlacement placement);

  bool IsPrivacyChoicesAvailable() const override;
  void ShowPrivacyChoices(Completion completed) override;

 private:
  void OnUpdate() override;
  void OnDestroy() override;

  void RegisterCallbacks();
  Routine InitializeAfterPublisherConfiguration();
  void OnSdkInitialized(const std::optional<AdConfiguration>& configuration);
  void RefreshPrivacyChoicesAvailability(std::optional<AdConfiguration> configuration);

  bool CanLoad() const { return !_disposed && _sdkInitialized && !_showing && !_quarantined && !_adUnitId.empty(); }
  void LoadRewardedAd();
  Routine LoadAfterDelay(double delaySeconds);
  void CancelLoadRetry() { std::exchange(_loadRetry, {}).Stop(); }

  bool IsOwnAdUnit(std::string_view adUnitId) const { return !_disposed && adUnitId == _adUnitId; }
  void OnAdLoaded();
  void OnAdLoadFailed(const AdError& error);
  void OnAdDisplayFailed(const AdError& error);
  void OnAdReceivedReward();
  void OnAdHidden();

  bool IsAwaitingReward() const { return _showing && !_quarantined && _activeCompletion; }
  /// The ad is off the screen: fails a request that is still open, and loads the next ad.
  void EndShowing();
  void CompleteActive(bool granted);

  static void QueuePrivacyChoicesCompletion(Handle<AppLovinRewardedAdPlayer> player, int revision,
                                            std::optional<AdError> error);
  void CompletePrivacyChoices(int revision, const std::optional<AdError>& error);

  std::string _adUnitId;
  bool _initializationStarted = false;
  bool _sdkInitialized = false;
  bool _disposed = false;
  ScopedSubscription _onSdkInitialized;
  std::vector<ScopedSubscription> _adCallbacks;

  int _loadRetryAttempt = 0;
  RoutineId _loadRetry;

  /// From the request until the network says the ad is gone, which is after the reward.
  bool _showing = false;
  /// The watchdog gave up on the ad. Nothing is loaded, shown or rewarded until the network says it is gone.
  bool _quarantined = false;
  double _rewardedForegroundElapsed = 0;
  Completion _activeCompletion;

  bool _privacyChoicesAvailable = false;
  bool _privacyChoicesShowing = false;
  int _privacyChoicesRevision = 0;
  Completion _privacyChoicesCompletion;
};

}  // namespace cindervale::publisher
