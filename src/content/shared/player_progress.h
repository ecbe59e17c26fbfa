#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "content/shared/enums.h"
#include "content/shared/publisher_purchase_record.h"

namespace cindervale::content {

struct WeaponSave {
  int InstanceId = 0;
  int DefinitionId = 0;
  int UpgradeLevel = 0;
  // Copies of the definition's, by which a weapon is recognised should its definition id vanish.
  WeaponKind Kind{};
  WeaponGrade Grade{};

  bool operator==(const WeaponSave&) const = default;
};

struct FishSave {
  int InstanceId = 0;
  int Species = 0;
  /// Only old saves have one; normalising folds it into the species.
  int Grade = 0;

  bool operator==(const FishSave&) const = default;
};

/// The stable ids of the products that stay bought, as `PlayerProgress::PurchasedProductIds` stores them.
struct StoredProductIds {
  static constexpr std::string_view MineDailyPass = "mine_daily_pass";
  static constexpr std::string_view AutoUpgradePack = "auto_upgrade_pack";
  static constexpr std::string_view AdFreeAutoGem = "ad_free_auto_gem";
  static constexpr std::string_view PermanentBuffPack = "permanent_buff_pack";
  static constexpr std::string_view SeasonVipPass = "season_vip_pass";
};

/// The stored members of `PlayerProgress`, on their own so that the save's member list can be counted against them: a
/// member without its line in "save/progress_members.h" fails the build. The members' names and order are the save
/// file's format.
///
/// Texts named `...Utc` are round-trip instants and those named `...Date` are local "yyyy-MM-dd" days; "" is none.
struct PlayerProgressMembers {
  static constexpr int CurrentSchemaVersion = 13;
  /// An empty equipment slot or bag cell.
  static constexpr int NoWeapon = -1;
  static constexpr int EquipSlotCount = 3;
  static constexpr int BagCellCount = 16;
  static constexpr int PetCount = 10;
  static constexpr int MaxPetLevel = 10;
  static constexpr int MaxSkinCount = 25;
  static constexpr int MaxFishCount = 20;
  static constexpr int FishSpeciesCount = 13;
  static constexpr int MaxAutoGemBank = 500;
  static constexpr int DailyMineTickets = 2;
  static constexpr int DailyMineTicketsWithPass = 6;
  static constexpr int DailyFishFreeDraws = 2;
  static constexpr int DailyBossRaidTickets = 3;
  static constexpr int ExplorationRouteCount = 3;
  static constexpr int SeasonMissionCount = 8;
  static constexpr int SeasonRewardCount = 10;
  /// The name the game gives a player who has none: the prefix and the start of `LocalUserId`.
  static constexpr std::string_view DefaultNicknamePrefix = "Vantor_";
  static constexpr int DefaultNicknameIdDigits = 8;
  /// The longest nickname a save keeps, in UTF-16 units: the name the game gives, which is longer than the 10 that the
  /// nickname editor and the leaderboard's name rule let a player choose.
  static constexpr int MaxNicknameLength = static_cast<int>(DefaultNicknamePrefix.size()) + DefaultNicknameIdDigits;

  using WeaponBag = std::array<int, BagCellCount>;

  static constexpr WeaponBag EmptyWeaponSlots() {
    WeaponBag cells{};
    cells.fill(NoWeapon);
    return cells;
  }

  int SchemaVersion = CurrentSchemaVersion;
  std::string LocalUserId;
  std::string Nickname;
  std::string CreatedUtc;

  std::int64_t Coins = 0;
  int Gems = 0;
  int Stage = 0;
  int Round = 0;
  int MaxStage = 0;
  int MaxRound = 0;
  int AttackLevel = 0;
  int FireRateLevel = 0;
  int IncomeLevel = 0;

  bool HasCompletedFirstAttackUpgradeTutorial = false;
  bool HasClearedFirstChallenge = false;
  bool HasCompletedFirstWeaponDraw = false;
  bool HasCompletedEarlyTutorial = false;
  int TutorialDrawnWeaponInstanceId = NoWeapon;
  bool HasCompletedFirstWeaponMerge = false;

  int RebirthPoints = 0;
  int PermanentAttackLevel = 0;
  int PermanentFireRateLevel = 0;
  int PermanentIncomeLevel = 0;
  /// After a rebirth the game runs faster while `Stage` is below this.
  int BoostUntilStage = 0;
  /// The next level to play.
  int ChallengeLevel = 0;

  /// The index of the next reward.
  int AttendanceDay = 0;
  std::string LastAttendanceDate;
  std::string LastAttendanceUtc;
  /// The last successful save, from which the offline reward counts.
  std::string LastSeenUtc;
  bool BgmEnabled = true;
  bool SfxEnabled = true;

  int MineTickets = DailyMineTickets;
  int SelectedSkin = 0;
  /// By hero id.
  std::vector<int> HeroLevels{0, 0, 0, 0, 0, 0};
  int UnlockedSkinCount = 1;
  int FishCollectionCount = 0;
  int FishFreeDraws = DailyFishFreeDraws;
  bool AutoUpgradeUnlocked = false;
  bool AutoUpgradeEnabled = false;
  bool AutoGemUnlocked = false;
  std::string LastAutoGemUtc;
  int AutoGemBank = 0;

  int SeasonXp = 0;
  int SeasonKills = 0;
  int SeasonUpgrades = 0;
  int SeasonFishDraws = 0;
  int SeasonMissionClaimMask = 0;
  int SeasonRewardClaimMask = 0;
  std::string AttackBuffUntilUtc;
  std::string IncomeBuffUntilUtc;

  bool MinePassPurchased = false;
  bool AdsRemoved = false;
  bool PermanentBuffsUnlocked = false;
  bool PermanentAttackBuffUnlocked = false;
  bool PermanentIncomeBuffUnlocked = false;
  bool SeasonVipPurchased = false;
  int SeasonPremiumRewardClaimMask = 0;
  std::string LastDailyResetDate;
  std::string SeasonId;
  std::string SeasonVipSeasonId;

  bool PendingChallengeBonus = false;
  int PendingChallengeBonusGems = 0;
  std::string LastRewardedRebirthDate;
  /// Counts the deterministic reward rolls.
  int RewardSequence = 0;
  int LastMineReward = 0;
  std::vector<std::string> PurchasedProductIds;
  std::vector<PublisherPurchaseRecord> PurchaseAnalytics;

  int NextFishInstanceId = 1;
  std::vector<FishSave> FishInventory;
  int PetOwnedMask = 0;
  int SelectedPetId = -1;
  std::array<int, PetCount> PetLevels{};
  std::array<int, PetCount> PetShards{};

  int ActiveExplorationRoute = -1;
  std::string ExplorationEndUtc;
  int ExplorationRewardSeed = 0;
  std::int64_t LastExplorationRewardCoins = 0;
  int LastExplorationRewardGems = 0;
  int HuntingGoal = 30;
  int HuntingProgress = 0;
  bool HuntingClaimed = false;
  int BossRaidTickets = DailyBossRaidTickets;
  int BossRaidLevel = 1;
  int BossRaidBestLevel = 0;

  /// Where the search for a free id starts: past every weapon's id, and no further than the largest int.
  int NextWeaponInstanceId = 1;
  /// Each is in exactly one equipment slot or bag cell; normalising drops a weapon that can find no place.
  std::vector<WeaponSave> Weapons;
  std::array<int, EquipSlotCount> EquippedWeaponIds{NoWeapon, NoWeapon, NoWeapon};
  WeaponBag WeaponSlots = EmptyWeaponSlots();

  bool operator==(const PlayerProgressMembers&) const = default;
};

/// Everything the player owns or has reached. It adds no member of its own (a stored one goes in
/// `PlayerProgressMembers`).
///
/// It is a plain value: a snapshot is a copy, and a rollback is an assignment followed by `Normalize`.
struct PlayerProgress : PlayerProgressMembers {
  /// The instance id tried after this one when it is taken: ids run up to the largest int and then start again from 1.
  static constexpr int FollowingInstanceId(int id) { return id < std::numeric_limits<int>::max() ? id + 1 : 1; }

  /// Takes its starting values from the balance tables. It has no identity and no weapon until it is normalised.
  PlayerProgress();

  /// Migrates an older layout and repairs whatever is out of range. A second call changes nothing.
  void Normalize();
  void RecordBestProgress();

  /// Cut, or padded with zeros.
  static std::vector<int> ResizeIntArray(std::vector<int> source, int length);

  /// -1 when the weapon is not in the bag.
  int WeaponBagCell(int instanceId) const;
  /// -1 when the bag is full.
  int FirstFreeWeaponBagCell() const;
  bool HasWeaponBagRoom() const { return FirstFreeWeaponBagCell() >= 0; }
  void ClearWeaponBagCellOf(int instanceId);
  /// Null without one. Never keep the pointer across a save, a rollback or `AddWeapon`.
  WeaponSave* FindWeapon(int instanceId);
  const WeaponSave* FindWeapon(int instanceId) const;
  /// True for `NoWeapon` while a slot is empty.
  bool IsEquipped(int instanceId) const;
  /// Puts a new weapon in the first free bag cell and answers its instance id, or -1 when the bag is full. The id is
  /// one that no weapon holds.
  int AddWeapon(int definitionId);
  int AddWeapon(WeaponKind kind, WeaponGrade grade);

  bool operator==(const PlayerProgress&) const = default;

 private:
  void SeedWeapons();
};

}  // namespace cindervale::content
