/*
 * Reads the ad and store configuration and answers what a product or ad unit is called on a given
 * platform. Ids are trimmed when they are asked for, while the loaded fields keep their text as
 * written. Product lookups go through a filter that drops unsold and clashing mappings, so they
 * agree with the list of valid products.
 */
#include "ports/monetization_settings.h"

#include <algorithm>

#include "engine/core/enum_names.h"
#include "engine/core/unicode.h"
#include "engine/scene/fields.h"

namespace cindervale::session {
namespace {

// Trimming turns an id of blanks into an empty one, which the filter treats as not sold. An
// unsupported platform gets an empty id as well.
std::string IdFor(MobileStorePlatform platform, std::string_view android, std::string_view ios) {
  if (platform == MobileStorePlatform::Android) return std::string(Trim(android));
  if (platform == MobileStorePlatform::IOS) return std::string(Trim(ios));
  return {};
}

}  // namespace

std::span<const std::string_view> EnumNames(StoreProductKind) {
  static constexpr std::string_view Names[] = {"Consumable", "NonConsumable", "Subscription"};
  static_assert(engine::NamesMatchEnum<StoreProductKind>(Names));
  return Names;
}

std::string InAppProductMapping::GetStoreProductId(MobileStorePlatform platform) const {
  return IdFor(platform, AndroidStoreId, IosStoreId);
}

void InAppProductMapping::Describe(Fields& fields) {
  fields("productId", ProductId)("androidStoreId", AndroidStoreId)("iosStoreId", IosStoreId);
  fields("productKind", ProductKind);
}

std::shared_ptr<MonetizationSettings> MonetizationSettings::Load() {
  return Resources::Find<MonetizationSettings>(ResourcesPath);
}

std::string MonetizationSettings::GetRewardedAdUnitId(MobileStorePlatform platform) const {
  return IdFor(platform, AndroidRewardedAdUnitId, IosRewardedAdUnitId);
}

std::vector<InAppProductMapping> MonetizationSettings::GetValidInAppProductMappings(
    MobileStorePlatform platform) const {
  return FilterValidInAppProductMappings(InAppProducts, platform);
}

// Searches the filtered list, so a mapping dropped as a clash is not found here either. The result
// is a copy, since that list is gone on return.
std::optional<InAppProductMapping> MonetizationSettings::TryGetInAppProduct(LocalProductId productId,
                                                                            MobileStorePlatform platform) const {
  for (const InAppProductMapping& mapping : GetValidInAppProductMappings(platform)) {
    if (mapping.ProductId == productId) return mapping;
  }
  return std::nullopt;
}

// Compares each mapping with the kept ones only. Given A with "x", B with "x" and B with "y", the
// second is dropped for its store id, and the third is kept because the dropped B does not count.
std::vector<InAppProductMapping> MonetizationSettings::FilterValidInAppProductMappings(
    std::span<const InAppProductMapping> mappings, MobileStorePlatform platform) {
  std::vector<InAppProductMapping> valid;
  for (const InAppProductMapping& mapping : mappings) {
    const std::string storeId = mapping.GetStoreProductId(platform);
    const auto clashes = [&](const InAppProductMapping& earlier) {
      return earlier.ProductId == mapping.ProductId || earlier.GetStoreProductId(platform) == storeId;
    };
    // A product without an id on this platform is not kept, so a later mapping of the same product
    // can still take its place.
    if (!storeId.empty() && std::ranges::none_of(valid, clashes)) valid.push_back(mapping);
  }
  return valid;
}

// The keys are spelled apart from the member names, so renaming a member alone does not change the
// asset's format.
void MonetizationSettings::Describe(Fields& fields) {
  fields("inAppPurchasingEnabled", InAppPurchasingEnabled)("appLovinEnabled", AppLovinEnabled);
  fields("androidRewardedAdUnitId", AndroidRewardedAdUnitId)("iosRewardedAdUnitId", IosRewardedAdUnitId);
  fields("inAppProducts", InAppProducts);
}

std::shared_ptr<MonetizationSettings> MonetizationSettings::LoadResource(std::string_view path) {
  return LoadDescribed<MonetizationSettings>(path);
}

}  // namespace cindervale::session
