#pragma once

#include <string_view>
#include <type_traits>

#include "content/save/member_count.h"
#include "content/shared/player_progress.h"

// The save file's format: the name of every stored member, in the order it is written. Whatever reads or writes a
// record walks its list through `VisitMembers`, which holds the list against the record's members, so that a member
// without a line of its own here fails the build instead of going unsaved. A new record needs its list and no more.
namespace cindervale::content {

/// The class that declares a record's stored members: the record itself, unless it keeps them in a base of their own.
template <class T>
struct StoredMembersOf {
  using Type = T;
};

template <>
struct StoredMembersOf<PlayerProgress> {
  using Type = PlayerProgressMembers;
};

template <class Visitor>
constexpr void ForEachMember(std::type_identity<WeaponSave>, Visitor visit) {
  visit("InstanceId", &WeaponSave::InstanceId);
  visit("DefinitionId", &WeaponSave::DefinitionId);
  visit("UpgradeLevel", &WeaponSave::UpgradeLevel);
  visit("Kind", &WeaponSave::Kind);
  visit("Grade", &WeaponSave::Grade);
}

template <class Visitor>
constexpr void ForEachMember(std::type_identity<FishSave>, Visitor visit) {
  visit("InstanceId", &FishSave::InstanceId);
  visit("Species", &FishSave::Species);
  visit("Grade", &FishSave::Grade);
}

template <class Visitor>
constexpr void ForEachMember(std::type_identity<PublisherPurchaseRecord>, Visitor visit) {
  visit("TransactionId", &PublisherPurchaseRecord::TransactionId);
  visit("ProductId", &PublisherPurchaseRecord::ProductId);
  visit("ItemName", &PublisherPurchaseRecord::ItemName);
  visit("Currency", &PublisherPurchaseRecord::Currency);
  visit("Price", &PublisherPurchaseRecord::Price);
  visit("IsTestPurchase", &PublisherPurchaseRecord::IsTestPurchase);
  visit("Submitted", &PublisherPurchaseRecord::Submitted);
}

template <class Visitor>
constexpr void ForEachMember(std::type_identity<PlayerProgress>, Visitor visit) {
  visit("SchemaVersion", &PlayerProgress::SchemaVersion);
  visit("LocalUserId", &PlayerProgress::LocalUserId);
  visit("Nickname", &PlayerProgress::Nickname);
  visit("CreatedUtc", &PlayerProgress::CreatedUtc);
  visit("Coins", &PlayerProgress::Coins);
  visit("Gems", &PlayerProgress::Gems);
  visit("Stage", &PlayerProgress::Stage);
  visit("Round", &PlayerProgress::Round);
  visit("MaxStage", &PlayerProgress::MaxStage);
  visit("MaxRound", &PlayerProgress::MaxRound);
  visit("AttackLevel", &PlayerProgress::AttackLevel);
  visit("FireRateLevel", &PlayerProgress::FireRateLevel);
  visit("IncomeLevel", &PlayerProgress::IncomeLevel);
  visit("HasCompletedFirstAttackUpgradeTutorial", &PlayerProgress::HasCompletedFirstAttackUpgradeTutorial);
  visit("HasClearedFirstChallenge", &PlayerProgress::HasClearedFirstChallenge);
  visit("HasCompletedFirstWeaponDraw", &PlayerProgress::HasCompletedFirstWeaponDraw);
  visit("HasCompletedEarlyTutorial", &PlayerProgress::HasCompletedEarlyTutorial);
  visit("TutorialDrawnWeaponInstanceId", &PlayerProgress::TutorialDrawnWeaponInstanceId);
  visit("HasCompletedFirstWeaponMerge", &PlayerProgress::HasCompletedFirstWeaponMerge);
  visit("RebirthPoints", &PlayerProgress::RebirthPoints);
  visit("PermanentAttackLevel", &PlayerProgress::PermanentAttackLevel);
  visit("PermanentFireRateLevel", &PlayerProgress::PermanentFireRateLevel);
  visit("PermanentIncomeLevel", &PlayerProgress::PermanentIncomeLevel);
  visit("BoostUntilStage", &PlayerProgress::BoostUntilStage);
  visit("ChallengeLevel", &PlayerProgress::ChallengeLevel);
  visit("AttendanceDay", &PlayerProgress::AttendanceDay);
  visit("LastAttendanceDate", &PlayerProgress::LastAttendanceDate);
  visit("LastAttendanceUtc", &PlayerProgress::LastAttendanceUtc);
  visit("LastSeenUtc", &PlayerProgress::LastSeenUtc);
  visit("BgmEnabled", &PlayerProgress::BgmEnabled);
  visit("SfxEnabled", &PlayerProgress::SfxEnabled);
  visit("MineTickets", &PlayerProgress::MineTickets);
  visit("SelectedSkin", &PlayerProgress::SelectedSkin);
  visit("HeroLevels", &PlayerProgress::HeroLevels);
  visit("UnlockedSkinCount", &PlayerProgress::UnlockedSkinCount);
  visit("FishCollectionCount", &PlayerProgress::FishCollectionCount);
  visit("FishFreeDraws", &PlayerProgress::FishFreeDraws);
  visit("AutoUpgradeUnlocked", &PlayerProgress::AutoUpgradeUnlocked);
  visit("AutoUpgradeEnabled", &PlayerProgress::AutoUpgradeEnabled);
  visit("AutoGemUnlocked", &PlayerProgress::AutoGemUnlocked);
  visit("LastAutoGemUtc", &PlayerProgress::LastAutoGemUtc);
  visit("AutoGemBank", &PlayerProgress::AutoGemBank);
  visit("SeasonXp", &PlayerProgress::SeasonXp);
  visit("SeasonKills", &PlayerProgress::SeasonKills);
  visit("SeasonUpgrades", &PlayerProgress::SeasonUpgrades);
  visit("SeasonFishDraws", &PlayerProgress::SeasonFishDraws);
  visit("SeasonMissionClaimMask", &PlayerProgress::SeasonMissionClaimMask);
  visit("SeasonRewardClaimMask", &PlayerProgress::SeasonRewardClaimMask);
  visit("AttackBuffUntilUtc", &PlayerProgress::AttackBuffUntilUtc);
  visit("IncomeBuffUntilUtc", &PlayerProgress::IncomeBuffUntilUtc);
  visit("MinePassPurchased", &PlayerProgress::MinePassPurchased);
  visit("AdsRemoved", &PlayerProgress::AdsRemoved);
  visit("PermanentBuffsUnlocked", &PlayerProgress::PermanentBuffsUnlocked);
  visit("PermanentAttackBuffUnlocked", &PlayerProgress::PermanentAttackBuffUnlocked);
  visit("PermanentIncomeBuffUnlocked", &PlayerProgress::PermanentIncomeBuffUnlocked);
  visit("SeasonVipPurchased", &PlayerProgress::SeasonVipPurchased);
  visit("SeasonPremiumRewardClaimMask", &PlayerProgress::SeasonPremiumRewardClaimMask);
  visit("LastDailyResetDate", &PlayerProgress::LastDailyResetDate);
  visit("SeasonId", &PlayerProgress::SeasonId);
  visit("SeasonVipSeasonId", &PlayerProgress::SeasonVipSeasonId);
  visit("PendingChallengeBonus", &PlayerProgress::PendingChallengeBonus);
  visit("PendingChallengeBonusGems", &PlayerProgress::PendingChallengeBonusGems);
  visit("LastRewardedRebirthDate", &PlayerProgress::LastRewardedRebirthDate);
  visit("RewardSequence", &PlayerProgress::RewardSequence);
  visit("LastMineReward", &PlayerProgress::LastMineReward);
  visit("PurchasedProductIds", &PlayerProgress::PurchasedProductIds);
  visit("PurchaseAnalytics", &PlayerProgress::PurchaseAnalytics);
  visit("NextFishInstanceId", &PlayerProgress::NextFishInstanceId);
  visit("FishInventory", &PlayerProgress::FishInventory);
  visit("PetOwnedMask", &PlayerProgress::PetOwnedMask);
  visit("SelectedPetId", &PlayerProgress::SelectedPetId);
  visit("PetLevels", &PlayerProgress::PetLevels);
  visit("PetShards", &PlayerProgress::PetShards);
  visit("ActiveExplorationRoute", &PlayerProgress::ActiveExplorationRoute);
  visit("ExplorationEndUtc", &PlayerProgress::ExplorationEndUtc);
  visit("ExplorationRewardSeed", &PlayerProgress::ExplorationRewardSeed);
  visit("LastExplorationRewardCoins", &PlayerProgress::LastExplorationRewardCoins);
  visit("LastExplorationRewardGems", &PlayerProgress::LastExplorationRewardGems);
  visit("HuntingGoal", &PlayerProgress::HuntingGoal);
  visit("HuntingProgress", &PlayerProgress::HuntingProgress);
  visit("HuntingClaimed", &PlayerProgress::HuntingClaimed);
  visit("BossRaidTickets", &PlayerProgress::BossRaidTickets);
  visit("BossRaidLevel", &PlayerProgress::BossRaidLevel);
  visit("BossRaidBestLevel", &PlayerProgress::BossRaidBestLevel);
  visit("NextWeaponInstanceId", &PlayerProgress::NextWeaponInstanceId);
  visit("Weapons", &PlayerProgress::Weapons);
  visit("EquippedWeaponIds", &PlayerProgress::EquippedWeaponIds);
  visit("WeaponSlots", &PlayerProgress::WeaponSlots);
}

/// A type stored member by member, as a JSON object.
template <class T>
concept HasMemberList = requires {
  ForEachMember(std::type_identity<T>{}, nullptr);
};

template <class T>
using StoredMembers = typename StoredMembersOf<T>::Type;

namespace detail {

template <class T>
constexpr std::size_t ListedCount() {
  std::size_t count = 0;
  ForEachMember(std::type_identity<T>{}, [&count](const char*, auto) { ++count; });
  return count;
}

/// Whether each listed member is declared by the class that holds the stored members, and not by a base of it, which
/// the count would take for one member.
template <class T>
constexpr bool ListsOnlyItsOwnMembers() {
  bool own = true;
  ForEachMember(std::type_identity<T>{}, [&own]<class Value, class Holder>(const char*, Value Holder::*) {
    own = own && std::is_same_v<Holder, StoredMembers<T>>;
  });
  return own;
}

/// Whether two member pointers point at one member; those at members of different types cannot. A function of its own:
/// written as an `if constexpr` inside the nested lambdas below, g++ 12 takes every pair for two members.
template <class First, class Second>
constexpr bool PointAtOneMember(First first, Second second) {
  if constexpr (std::is_same_v<First, Second>) {
    return first == second;
  } else {
    return false;
  }
}

/// Whether no two lines point at one member or give one name, so that as many lines as members name each member once.
template <class T>
constexpr bool ListsEachMemberOnce() {
  bool once = true;
  std::size_t line = 0;
  ForEachMember(std::type_identity<T>{}, [&once, &line](const char* name, auto member) {
    std::size_t earlier = 0;
    ForEachMember(std::type_identity<T>{}, [&](const char* earlier_name, auto earlier_member) {
      if (earlier++ < line) {
        once = once && std::string_view(name) != earlier_name && !PointAtOneMember(member, earlier_member);
      }
    });
    ++line;
  });
  return once;
}

/// Whether a record that keeps its members in a base declares none of its own, as a standard-layout class with members
/// in its base cannot.
template <class T>
constexpr bool AddsNoMembersToItsBase() {
  using Stored = StoredMembers<T>;
  return std::is_same_v<T, Stored> || (std::is_base_of_v<Stored, T> && std::is_standard_layout_v<T>);
}

}  // namespace detail

/// A record whose member list names each of its stored members once: as many lines as members, each declared by the
/// class that holds them, no two with one member or one name.
template <class T>
concept ListsEveryMember =
    (MemberCount<StoredMembers<T>>() == detail::ListedCount<T>()) && detail::ListsEachMemberOnce<T>() &&
    detail::ListsOnlyItsOwnMembers<T>() && detail::AddsNoMembersToItsBase<T>();

/// Calls visit(name, member pointer) for each stored member of T, in the order of the save file. A record whose list
/// leaves a member out, or names one twice, stops the build here, at the first read or write of it.
template <class T, class Visitor>
constexpr void VisitMembers(Visitor visit) {
  static_assert(ListsEveryMember<T>,
                "every stored member of the record needs a line of its own in save/progress_members.h");
  ForEachMember(std::type_identity<T>{}, visit);
}

}  // namespace cindervale::content
