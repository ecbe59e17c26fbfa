/*
 * Forwards the public calls of the session to its features and keeps no state of its own. Commands
 * go to the feature with the rules, and its answer comes back unchanged, so refusals, saves and
 * toasts are decided there. Readings come from the shared round state, from a feature, or from
 * free functions that work on the record, and static ones need no session at all. The two
 * screen-bounds queries are the exception: they gather and project their results here.
 */
#include <algorithm>

#include "content/developer_ui_policy.h"
#include "content/local_save_service.h"
#include "engine/render/camera.h"
#include "session/aim/engagement.h"
#include "session/cindervale_game.h"
#include "session/record/collection_bonuses.h"
#include "session/record/season.h"
#include "session/record/weapon_stats.h"
#include "session/session_features.h"
#include "world/atmosphere/world_curve.h"
#include "world/enemies/enemy_actor.h"
#include "world/enemies/enemy_death_burst.h"
#include "world/enemies/hit_box.h"
#include "world/scenery/stage1_environment_streamer.h"

// Hands each of the session's public operations to the feature that has its rules.
namespace cindervale::session {

// The record

PlayerProgress& CindervaleGame::Progress() const { return _features->state.Progress(); }
bool CindervaleGame::SaveProgress() { return _features->state.Saver.SaveProgress(); }
bool CindervaleGame::ReloadProgress() { return _features->options.ReloadProgress(); }
void CindervaleGame::ToggleBgm() { _features->options.ToggleBgm(); }
void CindervaleGame::ToggleSfx() { _features->options.ToggleSfx(); }
void CindervaleGame::RestoreDefaultSettings() { _features->options.RestoreDefaultSettings(); }
// The pointer is only lent: the caller does not own it and must test it for null before use.
OnlineLeaderboardService* CindervaleGame::Leaderboard() const { return _features->leaderboard.Service(); }
// Taken by value, so the caller's own string is free once the call is made. This is not a
// coroutine; it hands back the feature's task, which the caller awaits for the outcome.
Task<bool> CindervaleGame::ChangeNicknameAsync(std::string nickname) {
  return _features->leaderboard.ChangeNicknameAsync(std::move(nickname));
}

// The round

RunMode CindervaleGame::Mode() const { return _features->state.Round.Mode; }
bool CindervaleGame::HasReachedBossRound() const {
  // The test for data comes first and short-circuits, so before a record is loaded the answer is
  // false and the stage is not examined.
  return LocalSaveService::HasData() && IsBossRound(_features->state);
}
bool CindervaleGame::IsTransitioning() const { return _features->state.Round.Transitioning; }
bool CindervaleGame::IsAdvancing() const { return _features->state.Round.IsAdvancing; }
// The fight subtracts a whole step before the timeout is settled, so the raw time can dip below
// zero. A stored -0.02 reads as 0.
double CindervaleGame::RoundTimeRemaining() const { return std::max(_features->state.Round.Time, 0.0); }
// The floor lets a caller divide by the duration: a round whose duration is still 0 reads as 0.01,
// so the share of time left does not become a division by zero.
double CindervaleGame::RoundDuration() const { return std::max(_features->state.Round.Duration, 0.01); }
double CindervaleGame::RoundProgress() const {
  // With 40 enemies in the round and 12 kills this gives 0.3. It uses the round's own counters and
  // not the length of the enemy list, which `EnemiesRemaining` reads.
  return InverseLerp(0, _features->state.Round.TotalEnemies, _features->state.Round.Kills);
}
// Counts entries in the list without testing handle or health, so a boss that is still dying
// counts until it is taken off the list.
int CindervaleGame::EnemiesRemaining() const { return static_cast<int>(_features->state.Enemies->size()); }
int CindervaleGame::EnemiesInRange() const {
  return static_cast<int>(_features->combat.targets.GetEnemiesInRange().size());
}
double CindervaleGame::PlayerDepth() const { return _features->state.PlayerDepth(); }
double CindervaleGame::EngagementRange() { return EngagementRangeValue; }
float CindervaleGame::SpeedMultiplier() const { return _features->state.SpeedMultiplier(); }
// The colour belongs to the stage held in the session state, not to a lookup by the record's stage
// number.
Color CindervaleGame::AccentColor() const { return _features->state.Stage.Definition.Accent; }
std::optional<CurrentAim> CindervaleGame::TryGetCurrentAimPoint() const {
  return _features->combat.targets.TryGetCurrentAimPoint();
}
std::optional<Vec2> CindervaleGame::TryGetManualAimScreenPosition() const {
  return _features->combat.manualAim.TryGetManualAimScreenPosition();
}
// Joins up to three sources into one rectangle: bosses still listed, the fallen body and the
// burst. A body spanning x from 100 to 200 and a burst from 150 to 260 give 100 to 260.
std::optional<Rect> CindervaleGame::TryGetBossScreenBounds() const {
  const Camera* camera = Camera::Main();
  if (!camera) return std::nullopt;
  // Starts as none and not as an empty rectangle, which would stretch the result to the screen's
  // origin. It is still none at the end if nothing was drawn.
  std::optional<Rect> seen;
  const auto include = [&seen](const std::optional<Rect>& drawn) {
    // The first rectangle is taken as it is and later ones widen it; a source that is not in view
    // adds nothing.
    if (drawn) seen = seen ? seen->Including(*drawn) : *drawn;
  };
  // A dying boss is still listed; one that has died is not, but shows as it fades.
  for (const Handle<EnemyActor>& enemy : *_features->state.Enemies) {
    // A handle may be empty, so it is tested before the actor is asked whether it is a boss.
    if (enemy && enemy->IsBoss()) include(enemy->TryGetVisualScreenBounds(camera));
  }
  if (const EnemyActor* fallen = _features->state.FallenBoss.Get()) include(fallen->TryGetVisualScreenBounds(camera));
  // The burst is tested apart from the body because either may show without the other. Its reach
  // is in world space, so it is projected here, while the actors answer in pixels already.
  if (const std::optional<Bounds> burst = EnemyDeathBurst::TryGetBossReach()) {
    include(WorldCurve::ScreenBounds(*camera, *burst));
  }
  return seen;
}
// Each step may come up empty: no camera, no scenery, no habitat on show, or a projection with
// nothing usable. Any of these gives none, so the caller has a single case to handle.
std::optional<Rect> CindervaleGame::TryGetBossHabitatScreenBounds() const {
  const Camera* camera = Camera::Main();
  const auto& scenery = _features->state.Stage.GroundTreadmill;
  if (!camera || !scenery) return std::nullopt;
  const std::optional<Bounds> habitat = scenery->TryGetBossHabitatBounds();
  const std::optional<Rect> seen = habitat ? WorldCurve::ScreenBounds(*camera, *habitat) : std::nullopt;
  // A projected rectangle still has to pass this last test, so having a habitat in the world does
  // not guarantee a result.
  return seen ? UsableScreenBounds(*seen) : std::nullopt;
}

// Upgrades and rebirth

int CindervaleGame::GetUpgradeLevel(UpgradeKind kind) const { return session::GetUpgradeLevel(Progress(), kind); }
float CindervaleGame::GetUpgradeMultiplier(UpgradeKind kind) const {
  // The `session::` is needed: the bare name would find this member, which hides the free function
  // and does not take a record. The same holds for the other qualified calls below.
  return session::GetUpgradeMultiplier(Progress(), kind);
}
std::int64_t CindervaleGame::GetUpgradeCost(UpgradeKind kind) const { return _features->upgrades.GetUpgradeCost(kind); }
bool CindervaleGame::BuyUpgrade(UpgradeKind kind) { return _features->upgrades.BuyUpgrade(kind); }
int CindervaleGame::GetCurrentRebirthReward() const { return _features->rebirth.GetCurrentRebirthReward(); }
bool CindervaleGame::PerformRebirth() { return _features->rebirth.PerformRebirth(); }
// Two answers come back: the bool at once and the completion later. True therefore does not mean
// that the points have been paid; only the completion can tell that.
bool CindervaleGame::RequestRewardedRebirth(Completion completed) {
  return _features->rebirth.RequestRewardedRebirth(std::move(completed));
}
bool CindervaleGame::BuyPermanentUpgrade(UpgradeKind kind) { return _features->upgrades.BuyPermanentUpgrade(kind); }

// Weapons

bool CindervaleGame::DrawWeapon() { return _features->weapons.DrawWeapon(); }
void CindervaleGame::EnsureEarlyTutorialWeaponDrawFunds() { _features->weapons.EnsureEarlyTutorialWeaponDrawFunds(); }
// The order of the ids matters. Merging 7 into 9 leaves a weapon with id 9 in 9's place; swapping
// the arguments would keep 7 and its place instead.
bool CindervaleGame::MergeWeapons(int sourceId, int targetId) {
  return _features->weapons.MergeWeapons(sourceId, targetId);
}
// Where a weapon sits, in a slot or in a cell of the bag, is the loadout's business. Drawing,
// merging, buying and upgrading go to the weapons feature.
bool CindervaleGame::EquipWeapon(int instanceId, int slot) { return _features->loadout.EquipWeapon(instanceId, slot); }
bool CindervaleGame::UnequipWeapon(int instanceId, int preferredCell) {
  // The cell is passed on untested, including the default of -1 when the caller names none, so the
  // loadout settles where the weapon goes.
  return _features->loadout.UnequipWeapon(instanceId, preferredCell);
}
bool CindervaleGame::MoveWeaponToEmptyCell(int instanceId, int cell) {
  return _features->loadout.MoveWeaponToEmptyCell(instanceId, cell);
}
bool CindervaleGame::SwapWeaponCells(int sourceId, int targetId) {
  return _features->loadout.SwapWeaponCells(sourceId, targetId);
}
// Takes the id of a weapon's definition, while the upgrade calls take the id of one owned weapon.
// Both are plain ints, so the compiler will not catch a mix-up.
bool CindervaleGame::BuyWeapon(int definitionId) { return _features->weapons.BuyWeapon(definitionId); }
bool CindervaleGame::UpgradeWeapon(int instanceId) { return _features->weapons.UpgradeWeapon(instanceId); }
int CindervaleGame::GetWeaponUpgradeCost(int instanceId) const {
  return _features->weapons.GetWeaponUpgradeCost(instanceId);
}

// Challenge

bool CindervaleGame::StartChallenge() { return _features->challenge.StartChallenge(); }
bool CindervaleGame::ExitChallenge() { return _features->challenge.ExitChallenge(); }
// Lives in the round state and not in the record, which is why an account reset has to clear it
// separately.
int CindervaleGame::ChallengeTargetCount() const { return _features->state.Round.ChallengeTargetCount; }
int CindervaleGame::ChallengeLevelInPlay() const { return _features->state.Round.ChallengeLevel; }
int CindervaleGame::ChallengeRewardedMultiplier() { return Challenge::ChallengeRewardedMultiplier(); }
// Depends on the level passed in and on no session, so the bonus for a level can be shown before
// anything is pending. `PendingChallengeBonusGems` asks the live challenge instead.
int CindervaleGame::ChallengeRewardedBonus(int clearedLevel) { return Challenge::ChallengeRewardedBonus(clearedLevel); }
int CindervaleGame::PendingChallengeBonusGems() const { return _features->challenge.PendingChallengeBonusGems(); }
bool CindervaleGame::RequestChallengeRewardedBonus(Completion completed) {
  // The completion is moved on, so this class keeps no hold on it and the challenge alone decides
  // when it is called.
  return _features->challenge.RequestChallengeRewardedBonus(std::move(completed));
}

// Attendance, buffs and the gem bank

bool CindervaleGame::CanClaimAttendance() const { return _features->attendance.CanClaimAttendance(); }
int CindervaleGame::ClaimAttendance() { return _features->attendance.ClaimAttendance(); }
// No result comes back. A caller that must know whether the buff took hold reads its permanent
// flag or its remaining seconds afterwards.
void CindervaleGame::ActivateAttackBuff() { _features->buffs.Activate(BuffKind::Attack); }
void CindervaleGame::ActivateIncomeBuff() { _features->buffs.Activate(BuffKind::Income); }
bool CindervaleGame::IsAttackBuffPermanent() const { return IsBuffPermanent(Progress(), BuffKind::Attack); }
bool CindervaleGame::IsIncomeBuffPermanent() const { return IsBuffPermanent(Progress(), BuffKind::Income); }
// Worked out from the record by a free function, without going through the buffs feature that
// activates them.
int CindervaleGame::AttackBuffSecondsRemaining() const { return BuffSecondsRemaining(Progress(), BuffKind::Attack); }
int CindervaleGame::IncomeBuffSecondsRemaining() const { return BuffSecondsRemaining(Progress(), BuffKind::Income); }
int CindervaleGame::AutoGemBankAmount() const { return Progress().AutoGemBank; }
// The limit and the rate are the bank's own constants, so a change there reaches the screen
// without a second number to keep in step.
int CindervaleGame::AutoGemBankLimit() { return AutoGemBank::Capacity; }
int CindervaleGame::AutoGemPerMinute() { return AutoGemBank::GemsPerMinute; }
int CindervaleGame::AutoGemSecondsUntilNext() const { return _features->gemBank.SecondsUntilNext(); }
bool CindervaleGame::CollectAutoGemBank() { return _features->gemBank.Collect(); }

// Products

bool CindervaleGame::PurchaseLocalProduct(LocalProductId productId, Completion completed) {
  // Both purchase calls differ only in how the product is looked up, by enum or by stable text id,
  // and then meet in the same `Purchase`.
  return _features->store.Purchase(FindLocalProduct(productId), std::move(completed));
}
bool CindervaleGame::TryPurchase(std::string_view stableId, Completion completed) {
  // The lookup's result is not tested here, so a text id that matches no product is left to
  // `Purchase` to deal with.
  return _features->store.Purchase(FindLocalProduct(stableId), std::move(completed));
}
void CindervaleGame::ShowCommercePreview(std::string_view offerName) {
  _features->store.ShowCommercePreview(offerName);
}
bool CindervaleGame::QueueStorePurchaseAnalytics(const PublisherPurchaseRecord& purchase) {
  return _features->purchaseReports.QueueStorePurchaseAnalytics(purchase);
}
void CindervaleGame::FlushPurchaseAnalytics() { _features->purchaseReports.FlushPurchaseAnalytics(); }

// Post-launch modes and errands

bool CindervaleGame::RunDiamondMine() { return _features->mine.RunDiamondMine(); }
int CindervaleGame::CurrentMineReward() const { return _features->mine.CurrentMineReward(); }
bool CindervaleGame::StartBossRaid() { return _features->bossRaid.StartBossRaid(); }
// One command serves both ends of the errand. `CanClaimExploration` tells a caller beforehand
// whether there is something to claim.
bool CindervaleGame::StartOrClaimExploration() { return _features->exploration.StartOrClaimExploration(); }
int CindervaleGame::ExplorationSecondsRemaining() const { return _features->exploration.ExplorationSecondsRemaining(); }
bool CindervaleGame::CanClaimExploration() const { return _features->exploration.CanClaimExploration(); }
bool CindervaleGame::ClaimHuntingBounty() { return _features->hunting.ClaimHuntingBounty(); }
void CindervaleGame::ToggleAutoUpgrade() { _features->automation.ToggleAutoUpgrade(); }

// Post-launch collections

int CindervaleGame::NextSkinUnlockCost() const { return _features->skins.NextSkinUnlockCost(); }
bool CindervaleGame::UnlockNextSkin() { return _features->skins.UnlockNextSkin(); }
bool CindervaleGame::SelectSkin(int index) { return _features->skins.SelectSkin(index); }

// Comes from the record's own type, so the limit shown and the limit of the stored data are one
// constant.
int CindervaleGame::FishCapacityLimit() { return PlayerProgress::MaxFishCount; }
int CindervaleGame::FishDrawCost() { return Aquarium::FishDrawGemCost; }
bool CindervaleGame::DrawFish(bool useFreeDraw) { return _features->aquarium.DrawFish(useFreeDraw); }
// Both ids name single fish that the player owns, not species, and they are passed on in the order
// given: source first, then target.
bool CindervaleGame::MergeFish(int sourceInstanceId, int targetInstanceId) {
  return _features->aquarium.MergeFish(sourceInstanceId, targetInstanceId);
}
int CindervaleGame::AquariumPower() const { return session::AquariumPower(Progress()); }
// This is the plain sum and may pass 100. For odds use `AquariumCriticalChancePercent` or
// `AquariumCriticalChance`, which stay in their ranges; the two differ in scale, so 25 in one is
// 0.25 in the other.
int CindervaleGame::AquariumCriticalChanceValue() const { return session::AquariumCriticalChanceValue(Progress()); }
int CindervaleGame::AquariumCriticalValue() const { return session::AquariumCriticalValue(Progress()); }
int CindervaleGame::AquariumCriticalChancePercent() const { return session::AquariumCriticalChancePercent(Progress()); }
float CindervaleGame::AquariumCriticalChance() const { return session::AquariumCriticalChance(Progress()); }
float CindervaleGame::AquariumCriticalDamageMultiplier() const {
  return session::AquariumCriticalDamageMultiplier(Progress());
}

int CindervaleGame::PetRecruitCost() { return Pets::PetRecruitGemCost; }
// The number of pets there are to own, fixed by the record's type, and not how many the player
// has.
int CindervaleGame::PetCountLimit() { return PlayerProgress::PetCount; }
int CindervaleGame::CurrentPetLevel() const { return _features->pets.CurrentPetLevel(); }
int CindervaleGame::CurrentPetShards() const { return _features->pets.CurrentPetShards(); }
int CindervaleGame::CurrentPetUpgradeShardCost() const { return _features->pets.CurrentPetUpgradeShardCost(); }
bool CindervaleGame::RecruitPet() { return _features->pets.RecruitPet(); }
bool CindervaleGame::SelectPet(int petId) { return _features->pets.SelectPet(petId); }
bool CindervaleGame::UpgradePet() { return _features->pets.UpgradePet(); }

// Post-launch calendar

bool CindervaleGame::ProcessDailyReset(const LocalTime& now) { return _features->dailyReset.ProcessDailyReset(now); }
// Reads the clock on each call, so the id changes by itself when the season turns; a stored copy
// goes stale. It uses UTC, so the season does not depend on the player's time zone, whereas the
// daily reset is given local time.
std::string CindervaleGame::CurrentSeasonId() { return SeasonIdFor(WallClock::UtcNow()); }
Instant CindervaleGame::CurrentSeasonEndUtc() { return SeasonEndFor(WallClock::UtcNow()); }
// Level and progress within it are both derived from the record on each call and not stored here,
// so they follow any gain in season XP at once.
int CindervaleGame::SeasonLevel() const { return session::SeasonLevel(Progress()); }
float CindervaleGame::SeasonLevelProgress() const { return session::SeasonLevelProgress(Progress()); }
SeasonReward CindervaleGame::SeasonRewardAt(SeasonTrack track, int tierIndex) {
  // The index is passed on unchanged, here and in the claims, so one number means the same tier
  // everywhere. A tier outside the season gives 0 gems and no weapon, so a caller need not check
  // the range first.
  return SeasonPass::RewardAt(track, tierIndex);
}
bool CindervaleGame::IsSeasonRewardClaimed(int tierIndex) const {
  return _features->seasonPass.IsClaimed(SeasonTrack::Free, tierIndex);
}
bool CindervaleGame::IsSeasonPremiumRewardClaimed(int tierIndex) const {
  // What the public names call premium is the `Vip` track. Query and claim must name the same
  // track, or a tier would be reported by one track and paid by the other.
  return _features->seasonPass.IsClaimed(SeasonTrack::Vip, tierIndex);
}
bool CindervaleGame::ClaimSeasonReward(int tierIndex) {
  // The two claims differ only in the track, so a change to the rules in `SeasonPass::Claim`
  // reaches both.
  return _features->seasonPass.Claim(SeasonTrack::Free, tierIndex);
}
bool CindervaleGame::ClaimPremiumSeasonReward(int tierIndex) {
  return _features->seasonPass.Claim(SeasonTrack::Vip, tierIndex);
}

// Not const, because the daily reset that it runs can change the record: a mere reading may have
// effects.
int CindervaleGame::GetMissionProgress(int index) { return _features->missions.GetMissionProgress(index); }
int CindervaleGame::GetMissionGoal(int index) { return Missions::GetMissionGoal(index); }
// Const, and it runs no reset. On a new day, ask for the progress first, or the flags may still be
// those of the day before.
bool CindervaleGame::IsMissionClaimed(int index) const { return _features->missions.IsMissionClaimed(index); }
bool CindervaleGame::ClaimMission(int index) { return _features->missions.ClaimMission(index); }

// Developer cheats

bool CindervaleGame::CheatsEnabled() { return DeveloperUiPolicy::CheatsEnabled(); }
// The switch is not tested in these forwards; `Cheats` tests it in every command, so a new cheat
// must do so there too.
bool CindervaleGame::CheatAddCoins(std::int64_t amount) { return _features->cheats.AddCoins(amount); }
bool CindervaleGame::CheatAddGems(int amount) { return _features->cheats.AddGems(amount); }
bool CindervaleGame::CheatAddRebirthPoints(int amount) { return _features->cheats.AddRebirthPoints(amount); }
bool CindervaleGame::CheatAddSeasonXp(int amount) { return _features->cheats.AddSeasonXp(amount); }
bool CindervaleGame::CheatAddPetShards(int amount) { return _features->cheats.AddPetShards(amount); }
bool CindervaleGame::CheatBoostUpgrades(int amount) { return _features->cheats.BoostUpgrades(amount); }
bool CindervaleGame::CheatMaxBossTickets() { return _features->cheats.MaxBossTickets(); }
bool CindervaleGame::CheatUnlockAllSkins() { return _features->cheats.UnlockAllSkins(); }
bool CindervaleGame::CheatEnableInfiniteAttackBuff() { return _features->cheats.EnableInfiniteAttackBuff(); }
bool CindervaleGame::CheatEnableInfiniteIncomeBuff() { return _features->cheats.EnableInfiniteIncomeBuff(); }
bool CindervaleGame::CheatKillAllEnemies() { return _features->cheats.KillAllEnemies(); }
// The header gives the round a default of 1, so a jump to stage 12 alone lands on its first round.
// Both numbers are checked against their ranges in `Cheats`.
bool CindervaleGame::CheatJumpToStage(int stage, int round) { return _features->cheats.JumpToStage(stage, round); }
bool CindervaleGame::CheatResetAccount() { return _features->cheats.ResetAccount(); }

}  // namespace cindervale::session
