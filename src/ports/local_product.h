/*
 * Defines the products on sale as a compile-time table that joins each enum value to its stable
 * id, texts and gem reward. The id constants are named apart from the table so that other code can
 * compare against them. Lookups return pointers into the table, or null.
 */
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace cindervale::session {

/// What the game sells for real money.
enum class LocalProductId : int {
  // Some names differ from their ids: this one is "mine_daily_pass" in the save file. Go through
  // the catalogue to get from one to the other.
  MineTicketPack,
  AutoUpgradePack,
  AutoGemNoAdsPack,
  PermanentBuffPack,
  SeasonVipPass,
  GemPackSmall,
  GemPackLarge,
};

std::span<const std::string_view> EnumNames(LocalProductId);

struct LocalProductDefinition {
  LocalProductId Product;
  /// What the save file and the analytics call it.
  std::string_view StableId;
  /// In Korean.
  std::string_view DisplayName;
  /// Shown where the store has no price of its own.
  std::string_view DisplayPrice;
  bool Consumable = false;
  // Independent of Consumable: the auto upgrade pack is not consumable, yet carries 500.
  int GemReward = 0;
};

inline constexpr std::string_view MineDailyPassProductId = "mine_daily_pass";
inline constexpr std::string_view AutoUpgradePackProductId = "auto_upgrade_pack";
inline constexpr std::string_view AdFreeAutoGemProductId = "ad_free_auto_gem";
inline constexpr std::string_view PermanentBuffPackProductId = "permanent_buff_pack";
inline constexpr std::string_view SeasonVipPassProductId = "season_vip_pass";
inline constexpr std::string_view GemPackSmallProductId = "gem_pack_small";
inline constexpr std::string_view GemPackLargeProductId = "gem_pack_large";

// The size is fixed at 7, so a new product needs both a row and a larger size. With fewer rows
// than the size it would still compile, leaving blank entries whose product is the enum's zero
// value.
inline constexpr std::array<LocalProductDefinition, 7> LocalProductCatalog{{
    {LocalProductId::MineTicketPack, MineDailyPassProductId, "광산 일일 패스", "$5.99", false, 500},
    {LocalProductId::AutoUpgradePack, AutoUpgradePackProductId, "자동강화 패키지", "$7.99", false, 500},
    {LocalProductId::AutoGemNoAdsPack, AdFreeAutoGemProductId, "광고 제거 + 자동 다이아", "$9.99", false, 0},
    {LocalProductId::PermanentBuffPack, PermanentBuffPackProductId, "영구버프 패키지", "$7.99", false, 1000},
    {LocalProductId::SeasonVipPass, SeasonVipPassProductId, "VIP 시즌 패스", "$5.99", false, 0},
    {LocalProductId::GemPackSmall, GemPackSmallProductId, "다이아 500", "$1.99", true, 500},
    {LocalProductId::GemPackLarge, GemPackLargeProductId, "다이아 1500", "$4.99", true, 1500},
}};

/// Null for a product that the catalogue lacks.
const LocalProductDefinition* FindLocalProduct(LocalProductId productId);
// Compares the whole id, case included, without trimming.
const LocalProductDefinition* FindLocalProduct(std::string_view stableId);

}  // namespace cindervale::session
