#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/core/geometry.h"
#include "publisher/layer.h"

namespace cindervale::publisher {

enum class UserGeography : int { Unknown, Gdpr, Other };

struct AdConfiguration {
  bool IsSuccessfullyInitialized = false;
  bool IsTestModeEnabled = false;
  UserGeography Geography = UserGeography::Unknown;
};

/// An ad that was shown and paid for.
struct AdImpression {
  std::string AdUnitId;
  std::string Format;
  std::string NetworkName;
  /// Empty when the ad was shown for none.
  std::string Placement;
  double RevenueUsd = 0;
};

struct AdError {
  /// The code's name, or its number where it has none.
  std::string Code;
  std::string Message;
};

/// What happens to the ads of one format, whoever asked for them.
struct AdEvents {
  Event<std::string_view /*adUnitId*/> Loaded;
  Event<std::string_view /*adUnitId*/, const AdError&> LoadFailed;
  Event<std::string_view /*adUnitId*/, const AdError&> DisplayFailed;
  Event<std::string_view /*adUnitId*/> RewardReceived;
  Event<std::string_view /*adUnitId*/> Hidden;
  Event<const AdImpression&> RevenuePaid;
};

/// The ad network. The ad player and the publisher's SDK share one. Its events come on the main thread.
class AdMediation {
 public:
  Event<const AdConfiguration&> Initialized;
  AdEvents Interstitial;
  AdEvents Rewarded;
  AdEvents Banner;
  AdEvents MediumRectangle;

  virtual ~AdMediation() = default;

  virtual void SetCreativeDebuggerEnabled(bool enabled) = 0;
  virtual void SetTestDeviceIds(std::span<const std::string> ids) = 0;
  /// Answers through `Initialized`.
  virtual void Initialize() = 0;
  virtual bool IsInitialized() const = 0;
  virtual std::optional<AdConfiguration> Configuration() const = 0;

  virtual void LoadRewarded(std::string_view adUnitId) = 0;
  virtual bool IsRewardedReady(std::string_view adUnitId) const = 0;
  virtual void ShowRewarded(std::string_view adUnitId, std::string_view placement) = 0;
  virtual void LoadInterstitial(std::string_view adUnitId) = 0;

  /// At the bottom centre of the screen.
  virtual void CreateBanner(std::string_view adUnitId, Color background) = 0;
  virtual void ShowBanner(std::string_view adUnitId) = 0;
  virtual Rect BannerLayout(std::string_view adUnitId) const = 0;

  virtual bool HasConsentPlatform() const = 0;
  /// Lets a player revisit their choices. It completes on any thread, with no error if all went well.
  virtual void ShowConsentForm(std::function<void(std::optional<AdError>)> completed) = 0;

  /// Acts at once if it is initialised, and otherwise when it says so.
  Subscription WhenInitialized(std::function<void()> action) {
    if (!IsInitialized()) return Initialized.Subscribe([action](const AdConfiguration&) { action(); });
    action();
    return {};
  }
};

/// The wait before another load after so many failures in a row: 2, 4, 8 ... 64 seconds.
constexpr double AdRetryDelaySeconds(int failures) {
  constexpr int MaximumRetryExponent = 6;
  return 1 << (failures < MaximumRetryExponent ? failures : MaximumRetryExponent);
}

}  // namespace cindervale::publisher
