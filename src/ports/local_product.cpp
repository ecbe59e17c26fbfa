/*
 * Finds catalogue entries by enum value or stable id and supplies the enum's names. Both lookups
 * run the same linear search over a constant array and return a pointer into it, which stays valid
 * for the whole run. Compile-time checks tie five ids to the stored ones and the names to the
 * enum.
 */
#include "ports/local_product.h"

#include <algorithm>

#include "content/shared/player_progress.h"
#include "engine/core/enum_names.h"

namespace cindervale::session {
namespace {

// Normalising the record restores a product's features by these ids.
using Stored = content::StoredProductIds;
static_assert(MineDailyPassProductId == Stored::MineDailyPass);
static_assert(AutoUpgradePackProductId == Stored::AutoUpgradePack);
static_assert(AdFreeAutoGemProductId == Stored::AdFreeAutoGem);
static_assert(PermanentBuffPackProductId == Stored::PermanentBuffPack);
static_assert(SeasonVipPassProductId == Stored::SeasonVipPass);

// The member pointer is also the search's projection, so one body compares products or ids.
template <class Key>
const LocalProductDefinition* FindBy(Key LocalProductDefinition::*member, Key key) {
  const auto found = std::ranges::find(LocalProductCatalog, key, member);
  return found == LocalProductCatalog.end() ? nullptr : &*found;
}

}  // namespace

// The parameter only picks the overload; its value is not read.
std::span<const std::string_view> EnumNames(LocalProductId) {
  static constexpr std::string_view Names[] = {"MineTicketPack",    "AutoUpgradePack", "AutoGemNoAdsPack",
                                               "PermanentBuffPack", "SeasonVipPass",   "GemPackSmall",
                                               "GemPackLarge"};
  static_assert(engine::NamesMatchEnum<LocalProductId>(Names));
  return Names;
}

const LocalProductDefinition* FindLocalProduct(LocalProductId productId) {
  return FindBy(&LocalProductDefinition::Product, productId);
}

const LocalProductDefinition* FindLocalProduct(std::string_view stableId) {
  return FindBy(&LocalProductDefinition::StableId, stableId);
}

}  // namespace cindervale::session
