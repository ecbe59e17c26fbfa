#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "content/shared/enums.h"
#include "engine/core/date_time.h"
#include "engine/core/geometry.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "ports/completion.h"
#include "ports/local_product.h"
#include "session/calendar/season_reward.h"
#include "session/core/companions.h"
#include "session/core/current_aim.h"
#include "session/core/session_events.h"
#include "world/atmosphere/run_status.h"

namespace cindervale::content {
struct PlayerProgress;
struct PublisherPurchaseRecord;
}  // namespace cindervale::content

namespace cindervale::session {

class OnlineLeaderboardService;
struct SessionFeatures;

/// The running game: the one place where play changes the player's record, and the one thing the screen listens to.
/// The rules live in the feature classes that it owns (see "session/session_features.h").
///
/// A command saves at once. It answers false when it is refused or its save fails; the record is then as it was, and a
/// toast has usually told the player why. A `Completion` is called exactly once, unless the session is gone by then.
class CindervaleGame final : public Component, public SessionEvents, public world::RunStatus, public IGameSession {
 public:
  CindervaleGame();
  ~CindervaleGame() override;

  int UpdateOrder() const override { return -1000; }

  // The record

  /// A reload or a reset replaces it: do not keep the reference.
  PlayerProgress& Progress() const override;
  bool SaveProgress();
  bool ReloadProgress();
  void ToggleBgm();
  void ToggleSfx();
  void RestoreDefaultSettings();

  /// Null until the first frame.
  OnlineLeaderboardService* Leaderboard() const;
  Task<bool> ChangeNicknameAsync(std::string nickname);

  // The round

  RunMode Mode() const override;
  bool HasReachedBossRound() const override;
  /// Between rounds or modes, or behind the stage cover.
  bool IsTransitioning() const;
  /// Walking toward the crowd.
  bool IsAdvancing() const;
  /// Never below 0.
  double RoundTimeRemaining() const;
  /// Never 0.
  double RoundDuration() const;
  /// The share of the round's enemies that have fallen.
  double RoundProgress() const;
  int EnemiesRemaining() const;
  int EnemiesInRange() const;
  double PlayerDepth() const;
  static double EngagementRange();
  /// Above 1 while a rebirth's boost lasts.
  float SpeedMultiplier() const;
  Color AccentColor() const;

  /// None between rounds and without a target.
  std::optional<CurrentAim> TryGetCurrentAimPoint() const;
  /// In screen pixels, while the player aims by hand and for a moment after.
  std::optional<Vec2> TryGetManualAimScreenPosition() const;
  /// Where a boss stands, in screen pixels as the main camera sees it, and one that has died for as long as it shows:
  /// its body as it fades and the burst that it left as that flies. None without one in view.
  std::optional<Rect> TryGetBossScreenBounds() const;
  /// All that the boss's lair draws above the ground behind it, in screen pixels as the main camera sees it: the face
  /// and crown that rise for a boss round, where they stand once risen. None while it is put away.
  std::optional<Rect> TryGetBossHabitatScreenBounds() const;

  // Upgrades and rebirth

  int GetUpgradeLevel(UpgradeKind kind) const;
  float GetUpgradeMultiplier(UpgradeKind kind) const;
  std::int64_t GetUpgradeCost(UpgradeKind kind) const;
  bool BuyUpgrade(UpgradeKind kind);

  int GetCurrentRebirthReward() const;
  bool PerformRebirth();
  /// Triple points for an ad, once a day. True when the ad began.
  bool RequestRewardedRebirth(Completion completed);
  bool PerformRewardedRebirth() { return RequestRewardedRebirth({}); }
  bool BuyPermanentUpgrade(UpgradeKind kind);

  // Weapons. Slots are 0 left hand, 1 right hand, 2 drone; cells are those of the bag.

  bool DrawWeapon();
  /// Tops the gems up to one draw while the tutorial is waiting for it.
  void EnsureEarlyTutorialWeaponDrawFunds();
  /// The target becomes the new weapon and keeps its id and place.
  bool MergeWeapons(int sourceId, int targetId);
  bool EquipWeapon(int instanceId, int slot);
  bool UnequipWeapon(int instanceId, int preferredCell = -1);
  bool MoveWeaponToEmptyCell(int instanceId, int cell);
  bool SwapWeaponCells(int sourceId, int targetId);
  bool BuyWeapon(int definitionId);
  bool UpgradeWeapon(int instanceId);
  int GetWeaponUpgradeCost(int instanceId) const;

  // Challenge

  bool StartChallenge();
  bool ExitChallenge();
  int ChallengeTargetCount() const;
  /// The level of the challenge being fought, which its clear raises in the record while its result is still up.
  int ChallengeLevelInPlay() const;
  static int ChallengeRewardedMultiplier();
  static int ChallengeRewardedBonus(int clearedLevel);
  int PendingChallengeBonusGems() const;
  /// True when the ad began.
  bool RequestChallengeRewardedBonus(Completion completed);
  bool ClaimChallengeRewardedBonus() { return RequestChallengeRewardedBonus({}); }

  // Attendance, buffs and the gem bank

  bool CanClaimAttendance() const;
  /// The gems paid; 0 on failure.
  int ClaimAttendance();

  void ActivateAttackBuff();
  void ActivateIncomeBuff();
  bool IsAttackBuffPermanent() const;
  bool IsIncomeBuffPermanent() const;
  int AttackBuffSecondsRemaining() const;
  int IncomeBuffSecondsRemaining() const;

  int AutoGemBankAmount() const;
  static int AutoGemBankLimit();
  static int AutoGemPerMinute();
  int AutoGemSecondsUntilNext() const;
  bool CollectAutoGemBank();

  // Products

  static std::span<const LocalProductDefinition> LocalProducts() { return LocalProductCatalog; }
  /// True when the store's flow began. Completes with whether the product was granted.
  bool PurchaseLocalProduct(LocalProductId productId, Completion completed = {});
  bool TryPurchase(std::string_view stableId, Completion completed = {});
  void RefillMinePreview() { PurchaseLocalProduct(LocalProductId::MineTicketPack); }
  void UnlockAutoUpgradePreview() { PurchaseLocalProduct(LocalProductId::AutoUpgradePack); }
  void UnlockAutoGemPreview() { PurchaseLocalProduct(LocalProductId::AutoGemNoAdsPack); }
  /// Buys an offer by its Korean title.
  void ShowCommercePreview(std::string_view offerName);
  /// For the store, after a purchase: keeps the record in the save until a flush has reported it.
  bool QueueStorePurchaseAnalytics(const PublisherPurchaseRecord& purchase);
  void FlushPurchaseAnalytics();

  // Post-launch modes and errands

  bool RunDiamondMine();
  int CurrentMineReward() const;
  bool StartBossRaid();
  bool StartOrClaimExploration();
  int ExplorationSecondsRemaining() const;
  bool CanClaimExploration() const;
  bool ClaimHuntingBounty();
  void ToggleAutoUpgrade();

  // Post-launch collections

  int NextSkinUnlockCost() const;
  bool UnlockNextSkin();
  bool SelectSkin(int index);

  static int FishCapacityLimit();
  static int FishDrawCost();
  bool DrawFish(bool useFreeDraw);
  bool MergeFish(int sourceInstanceId, int targetInstanceId);
  /// Percentages, summed over the fish.
  int AquariumPower() const;
  int AquariumCriticalChanceValue() const;
  int AquariumCriticalValue() const;
  /// As the fights use it: from 0 to 100, or from 0 to 1.
  int AquariumCriticalChancePercent() const;
  float AquariumCriticalChance() const;
  float AquariumCriticalDamageMultiplier() const;

  static int PetRecruitCost();
  static int PetCountLimit();
  int CurrentPetLevel() const;
  int CurrentPetShards() const;
  int CurrentPetUpgradeShardCost() const;
  bool RecruitPet();
  bool SelectPet(int petId);
  bool UpgradePet();

  // Post-launch calendar

  /// True if a new day's tickets were handed out.
  bool ProcessDailyReset(const LocalTime& now);
  static std::string CurrentSeasonId();
  static Instant CurrentSeasonEndUtc();
  int SeasonLevel() const;
  float SeasonLevelProgress() const;
  /// What a tier of a track pays, the same whether or not it is claimed.
  static SeasonReward SeasonRewardAt(SeasonTrack track, int tierIndex);
  bool IsSeasonRewardClaimed(int tierIndex) const;
  bool IsSeasonPremiumRewardClaimed(int tierIndex) const;
  bool ClaimSeasonReward(int tierIndex);
  bool ClaimPremiumSeasonReward(int tierIndex);
  bool ClaimSeasonPremiumReward(int tierIndex) { return ClaimPremiumSeasonReward(tierIndex); }

  /// Runs the daily reset first.
  int GetMissionProgress(int index);
  static int GetMissionGoal(int index);
  bool IsMissionClaimed(int index) const;
  bool ClaimMission(int index);

  // Developer cheats: while they are off, each answers false and does nothing.

  static bool CheatsEnabled();
  bool CheatAddCoins(std::int64_t amount);
  bool CheatAddGems(int amount);
  bool CheatAddRebirthPoints(int amount);
  bool CheatAddSeasonXp(int amount);
  bool CheatAddPetShards(int amount);
  bool CheatBoostUpgrades(int amount);
  bool CheatMaxBossTickets();
  bool CheatUnlockAllSkins();
  bool CheatEnableInfiniteAttackBuff();
  bool CheatEnableInfiniteIncomeBuff();
  bool CheatKillAllEnemies();
  bool CheatJumpToStage(int stage, int round = 1);
  bool CheatResetAccount();

  /// For tests and tools, which look beneath the commands.
  SessionFeatures& Features() const { return *_features; }

 private:
  void OnWake() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnLateUpdate() override;
  void OnPause(bool paused) override;
  void OnFocus(bool focused) override;
  void OnQuit() override;
  void OnDestroy() override;

  std::unique_ptr<SessionFeatures> _features;
};

}  // namespace cindervale::session
