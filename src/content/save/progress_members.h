#pragma once

#include <type_traits>

#include "content/save/member_count.h"
#include "content/shared/player_progress.h"

// The save file's format: the name of every stored member, in the order it is written. Each record's list is counted
// against its members below, so that a member without a line here fails the build instead of going unsaved.
namespace cindervale::content {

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

template <class T>
constexpr std::size_t VisitCount() {
  std::size_t count = 0;
  ForEachMember(std::type_identity<T>{}, [&count](const char*, auto) { ++count; });
  return count;
}

static_assert(MemberCount<WeaponSave>() == VisitCount<WeaponSave>(), "every member of WeaponSave needs its line here");
static_assert(MemberCount<FishSave>() == VisitCount<FishSave>(), "every member of FishSave needs its line here");
static_assert(MemberCount<PublisherPurchaseRecord>() == VisitCount<PublisherPurchaseRecord>(),
              "every member of PublisherPurchaseRecord needs its line here");
static_assert(MemberCount<PlayerProgressMembers>() == VisitCount<PlayerProgress>(),
              "every member of PlayerProgressMembers needs its line here");
// A member declared in PlayerProgress itself would not be counted. Its members all being in one class of the two is
// what keeps it standard-layout.
static_assert(std::is_standard_layout_v<PlayerProgress>,
              "PlayerProgress adds no member of its own: a stored one goes in PlayerProgressMembers");

}  // namespace cindervale::content
