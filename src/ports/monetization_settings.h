#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ports/layer.h"
#include "ports/local_product.h"

namespace cindervale::engine {
class Fields;
}

namespace cindervale::session {

enum class MobileStorePlatform : int { Unsupported, Android, IOS };
enum class StoreProductKind : int { Consumable, NonConsumable, Subscription };

std::span<const std::string_view> EnumNames(StoreProductKind);

/// What the stores call one of the game's products.
struct InAppProductMapping {
  LocalProductId ProductId{};
  std::string AndroidStoreId;
  std::string IosStoreId;
  StoreProductKind ProductKind{};

  /// Trimmed; empty where the product is not sold.
  std::string GetStoreProductId(MobileStorePlatform platform) const;
  void Describe(Fields& fields);
};

/// The configuration asset of the ad network and the store.
struct MonetizationSettings {
  static constexpr std::string_view ResourcesPath = "MonetizationSettings";
  static constexpr MobileStorePlatform CurrentPlatform = MobileStorePlatform::Android;

  bool InAppPurchasingEnabled = false;
  bool AppLovinEnabled = false;
  std::string AndroidRewardedAdUnitId;
  std::string IosRewardedAdUnitId;
  std::vector<InAppProductMapping> InAppProducts;

  /// Null when the asset is missing: then there are neither ads nor a store.
  static std::shared_ptr<MonetizationSettings> Load();

  /// Trimmed; empty when unset.
  std::string GetRewardedAdUnitId(MobileStorePlatform platform = CurrentPlatform) const;
  std::vector<InAppProductMapping> GetValidInAppProductMappings(MobileStorePlatform platform = CurrentPlatform) const;
  std::optional<InAppProductMapping> TryGetInAppProduct(LocalProductId productId,
                                                        MobileStorePlatform platform = CurrentPlatform) const;
  /// Those sold on the platform. Of two that share a product or a store id, the first is kept.
  static std::vector<InAppProductMapping> FilterValidInAppProductMappings(std::span<const InAppProductMapping> mappings,
                                                                          MobileStorePlatform platform);

  void Describe(Fields& fields);
  static std::shared_ptr<MonetizationSettings> LoadResource(std::string_view path);
};

}  // namespace cindervale::session
