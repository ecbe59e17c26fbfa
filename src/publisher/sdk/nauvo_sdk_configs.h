#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "publisher/services/attribution_service.h"

namespace cindervale::engine {
class Fields;
}

namespace cindervale::publisher {

/// The internal ad manager's banner, interstitial and rewarded units, for Android and for iOS.
struct AdUnitData {
  std::string AOS_BA, AOS_IS, AOS_RV;
  std::string IOS_BA, IOS_IS, IOS_RV;

  void Describe(Fields& fields);
};

struct RewardedPlacementData {
  std::string name;
  int id = 0;

  void Describe(Fields& fields);
};

/// The configuration asset of the publisher's SDK.
struct NauvoSdkConfigs {
  static constexpr std::string_view ResourcesPath = "NauvoSdkConfigs";

  bool showBannerAdsOnInitialized = false;
  /// The SDK makes up its own user id. Otherwise it waits for `NauvoSdk::SetCUID`.
  bool autoCUID = true;
  /// Write bounded local publisher QA logs. Disable before publisher delivery.
  bool publisherDiagnosticsEnabled = false;
  /// The game shows its own ads, so `NauvoAds` stays idle.
  bool useExternalAdManager = true;
  AdUnitData adUnitData;
  std::vector<RewardedPlacementData> rewardedPlacements;

  /// Blank turns all publisher tracking off.
  std::string appToken;
  AttributionEnvironment adjustEnvironment = AttributionEnvironment::Sandbox;

  /// An event without a token is not sent.
  std::string eventId_play_start;
  std::string eventId_play_end;
  std::string eventId_time_spent;
  std::string eventId_tutorial;
  std::string eventId_in_app_purchase;
  std::string eventId_asset;
  std::string eventId_item;
  std::string eventId_mobile_purchase;
  std::string eventId_in_app_ads;
  std::string eventId_boot_app_open;
  std::string eventId_boot_qx_init_ok;
  std::string eventId_boot_auth_ok;
  std::string eventId_boot_tables_ok;
  std::string eventId_boot_touch_start;

  /// Null when the asset is missing.
  static std::shared_ptr<NauvoSdkConfigs> Load();

  /// The id of the first placement of that name.
  int GetRewardedPlacementId(std::string_view name, int fallback) const;
  /// Back to the defaults, but for the diagnostics switch, the ad manager switch and the placements.
  void Reset();

  void Describe(Fields& fields);
  static std::shared_ptr<NauvoSdkConfigs> LoadResource(std::string_view path);
};

}  // namespace cindervale::publisher
