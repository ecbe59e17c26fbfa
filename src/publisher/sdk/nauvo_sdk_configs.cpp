/*
 * Loads the SDK's settings asset and answers lookups in it. The `Describe` methods pair names with
 * members, nested ad units and placements included, and `LoadResource` builds the settings through
 * `LoadDescribed`.
 */
#include "publisher/sdk/nauvo_sdk_configs.h"

#include <algorithm>

#include "engine/scene/fields.h"

namespace cindervale::publisher {

void AdUnitData::Describe(Fields& fields) {
  fields("AOS_BA", AOS_BA)("AOS_IS", AOS_IS)("AOS_RV", AOS_RV);
  fields("IOS_BA", IOS_BA)("IOS_IS", IOS_IS)("IOS_RV", IOS_RV);
}

void RewardedPlacementData::Describe(Fields& fields) { fields("name", name)("id", id); }

std::shared_ptr<NauvoSdkConfigs> NauvoSdkConfigs::Load() { return Resources::Find<NauvoSdkConfigs>(ResourcesPath); }

// Compares names exactly and scans from the front, so of two placements with the same name the
// earlier one wins. With "shop" as 3 in the list, "shop" gives 3 and an unlisted name gives the
// caller's fallback.
int NauvoSdkConfigs::GetRewardedPlacementId(std::string_view name, int fallback) const {
  const auto found = std::ranges::find(rewardedPlacements, name, &RewardedPlacementData::name);
  return found == rewardedPlacements.end() ? fallback : found->id;
}

// A member that is not named here takes its initial value from the struct: `autoCUID` becomes true
// again and the event tokens become blank. A new setting is therefore reset unless it is added to
// this list. The placements are moved into a temporary first and then back.
void NauvoSdkConfigs::Reset() {
  *this = {.publisherDiagnosticsEnabled = publisherDiagnosticsEnabled,
           .useExternalAdManager = useExternalAdManager,
           .rewardedPlacements = std::move(rewardedPlacements)};
}

// A new setting needs a line here as well as its member, since this is where its name is tied to
// it.
void NauvoSdkConfigs::Describe(Fields& fields) {
  fields("showBannerAdsOnInitialized", showBannerAdsOnInitialized)("autoCUID", autoCUID);
  fields("publisherDiagnosticsEnabled", publisherDiagnosticsEnabled)("useExternalAdManager", useExternalAdManager);
  fields("adUnitData", adUnitData)("rewardedPlacements", rewardedPlacements);
  fields("appToken", appToken)("adjustEnvironment", adjustEnvironment);
  fields("eventId_play_start", eventId_play_start)("eventId_play_end", eventId_play_end);
  fields("eventId_time_spent", eventId_time_spent)("eventId_tutorial", eventId_tutorial);
  fields("eventId_in_app_purchase", eventId_in_app_purchase)("eventId_asset", eventId_asset)("eventId_item",
                                                                                             eventId_item);
  fields("eventId_mobile_purchase", eventId_mobile_purchase)("eventId_in_app_ads", eventId_in_app_ads);
  fields("eventId_boot_app_open", eventId_boot_app_open)("eventId_boot_qx_init_ok", eventId_boot_qx_init_ok);
  fields("eventId_boot_auth_ok", eventId_boot_auth_ok)("eventId_boot_tables_ok", eventId_boot_tables_ok);
  fields("eventId_boot_touch_start", eventId_boot_touch_start);
}

std::shared_ptr<NauvoSdkConfigs> NauvoSdkConfigs::LoadResource(std::string_view path) {
  return LoadDescribed<NauvoSdkConfigs>(path);
}

}  // namespace cindervale::publisher
