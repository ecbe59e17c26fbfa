/*
 * Plays an ad network's part by raising its events. Initialising and loading finish after a
 * frame's delay. A load puts the unit in a set and showing takes it out, so each showing needs a
 * load before it.
 */
#include "platform/publisher/test_ad_mediation.h"

namespace cindervale::platform {

using publisher::AdConfiguration;
using publisher::AdError;

Task<> TestAdMediation::FinishInitializing() {
  co_await DelayFrame();
  // The exchange raises the event once, however often Initialize is called. It also sets the flag
  // that Configuration needs to return a value here.
  if (!std::exchange(_initialized, true)) Initialized.Raise(*Configuration());
}

std::optional<AdConfiguration> TestAdMediation::Configuration() const {
  if (!_initialized) return std::nullopt;
  return AdConfiguration{
      .IsSuccessfullyInitialized = true, .IsTestModeEnabled = true, .Geography = publisher::UserGeography::Other};
}

Task<> TestAdMediation::FinishLoading(std::string adUnitId) {
  co_await DelayFrame();
  // Inserted before the event, so a listener may show the ad straight away.
  _loadedUnits.insert(adUnitId);
  Rewarded.Loaded.Raise(adUnitId);
}

void TestAdMediation::ShowRewarded(std::string_view adUnitId, std::string_view placement) {
  const std::string unit(adUnitId);
  if (_loadedUnits.erase(unit) == 0) return Rewarded.DisplayFailed.Raise(unit, {"AdNotReady", "No ad is loaded."});

  const auto onClosed = [this, unit](bool watched) {
    // The reward precedes Hidden, which follows in either case, so a listener knows the outcome
    // once the ad has closed.
    if (watched) Rewarded.RewardReceived.Raise(unit);
    Rewarded.Hidden.Raise(unit);
  };
  StandInPanel::Open<TestAdPanel>("Publisher/TestAdPanel", _translate, onClosed).Play();
  Rewarded.RevenuePaid.Raise(
      {.AdUnitId = unit, .Format = "REWARDED", .NetworkName = "TestAd", .Placement = std::string(placement)});
}

void TestAdMediation::ShowConsentForm(std::function<void(std::optional<AdError>)> completed) {
  completed(AdError{"FormNotRequired", "A test ad collects nothing."});
}

}  // namespace cindervale::platform
