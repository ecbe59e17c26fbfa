/*
 * Brings a loaded record of any schema version into the ranges and relations the game relies on.
 * The entry point notes the stored version and ticket count, stamps the current version, applies
 * what older saves are owed, and then repairs one area after another in the same record. The order
 * matters: purchases are settled before the mine looks at its pass, weapon ids are unique before
 * places claim them, and the tutorial is compared with the equipped weapons at the end.
 */
#include <algorithm>
#include <bit>
#include <unordered_map>
#include <unordered_set>

#include "content/shared/player_progress.h"
#include "content/soft_launch_content.h"
#include "content/tarrowind_balance.h"
#include "engine/core/random.h"
#include "engine/core/unicode.h"
#include "engine/core/wall_clock.h"

namespace cindervale::content {
namespace {

using Progress = PlayerProgress;

/// The schema version that introduced each change.
namespace since {
// These are tested as `version < constant`, so a save of exactly that version already has the
// change.
constexpr int EarnedCollections = 3;
constexpr int UngradedFish = 5;
constexpr int WeaponDefinitionIds = 10;
constexpr int AttackTutorial = 11;
constexpr int EarlyTutorial = 12;
constexpr int MergeTutorial = 13;
}  // namespace since

constexpr int MaxHuntingGoal = 100'000;
/// How many species there were when saves only counted their fish.
constexpr int CountedFishSpecies = 6;
constexpr int TutorialEquipSlot = 1;

// `type_identity_t` keeps `least` out of type deduction, so that a plain 0 also works for a 64-bit
// member.
template <class T>
void RaiseTo(T& value, std::type_identity_t<T> least) {
  value = std::max(value, least);
}

// `std::clamp` needs `least` to be no greater than `most`, so a bound computed from a table or
// another member must be settled before the call.
template <class T>
void Limit(T& value, T least, T most) {
  value = std::clamp(value, least, most);
}

// A count of 3 gives the mask 7, which turns a stored 13 into 5. With a 32-bit int the count may
// be 30 at most, or the subtraction overflows.
void KeepLowBits(int& mask, int count) { mask &= (1 << count) - 1; }

// Raises and never adds: a player with 10 tickets keeps 10, one with none gets 2. The fish count
// of 3 matters later, when an empty tank is filled from it.
void GrantEarlyPlayersTheirCollections(Progress& progress) {
  RaiseTo(progress.FishFreeDraws, 2);
  RaiseTo(progress.SeasonXp, 50);
  RaiseTo(progress.MineTickets, 2);
  RaiseTo(progress.UnlockedSkinCount, 3);
  RaiseTo(progress.FishCollectionCount, 3);
}

/// Whoever began before a tutorial existed is spared it.
void SkipNewerTutorials(Progress& progress, int version) {
  // An attack level already bought shows that the step was done, whatever the version.
  if (version < since::AttackTutorial || progress.AttackLevel >= 1) {
    progress.HasCompletedFirstAttackUpgradeTutorial = true;
  }
  if (version < since::EarlyTutorial) {
    progress.HasClearedFirstChallenge = true;
    progress.HasCompletedFirstWeaponDraw = true;
    progress.HasCompletedEarlyTutorial = true;
    progress.TutorialDrawnWeaponInstanceId = Progress::NoWeapon;
  }
  if (version < since::MergeTutorial) progress.HasCompletedFirstWeaponMerge = true;
}

void FillIdentity(Progress& progress) {
  // The id comes first because a default nickname, further down, is built from its leading
  // characters.
  if (IsBlank(progress.LocalUserId)) progress.LocalUserId = Random::GuidDigits();
  // Cut before the blank test, so that a cut which leaves only white space is named at once.
  if (Utf16Length(progress.Nickname) > Progress::MaxNicknameLength) {
    progress.Nickname = std::string(CutToUtf16Length(progress.Nickname, Progress::MaxNicknameLength));
  }
  if (IsBlank(progress.Nickname)) {
    progress.Nickname = std::string(Progress::DefaultNicknamePrefix)
                            .append(CutToUtf16Length(progress.LocalUserId, Progress::DefaultNicknameIdDigits));
  }
  if (IsBlank(progress.CreatedUtc)) progress.CreatedUtc = WallClock::UtcNow().ToString();
}

void RepairClimb(Progress& progress) {
  const int highestStage = SoftLaunchContent::Rules().HighestStage();
  Limit(progress.Stage, 1, highestStage);
  Limit(progress.MaxStage, 1, highestStage);
  Limit(progress.Round, 1, SoftLaunchContent::RoundsPerStage());
  Limit(progress.MaxRound, 1, SoftLaunchContent::RoundsPerStage());
  // Both positions are within bounds by now. If the save stands at stage 4 round 2 with a best of
  // stage 2, the best becomes stage 4 round 2.
  progress.RecordBestProgress();

  Limit(progress.PermanentAttackLevel, 0, TarrowindBalance::MaxPermanentLevel);
  Limit(progress.PermanentFireRateLevel, 0, TarrowindBalance::MaxPermanentLevel);
  Limit(progress.PermanentIncomeLevel, 0, TarrowindBalance::MaxPermanentLevel);
  RaiseTo(progress.RebirthPoints, 0);
  RaiseTo(progress.BoostUntilStage, 0);
  // A hand-edited level may ask for no more enemies than the game can hold.
  Limit(progress.ChallengeLevel, 1, std::max(1, SoftLaunchContent::Rules().MaxChallengeLevel()));
}

void RepairRewards(Progress& progress) {
  RaiseTo(progress.Coins, 0);
  RaiseTo(progress.Gems, 0);
  // The day is an index into the reward list: seven rewards allow 0 to 6. An empty list would put
  // the upper bound below the lower one.
  Limit(progress.AttendanceDay, 0, static_cast<int>(SoftLaunchContent::AttendanceRewards().size()) - 1);
  Limit(progress.AutoGemBank, 0, Progress::MaxAutoGemBank);
  // The gem amount counts only while a bonus is pending; otherwise a leftover amount is cleared.
  if (!progress.PendingChallengeBonus || progress.PendingChallengeBonusGems < 0) progress.PendingChallengeBonusGems = 0;
  RaiseTo(progress.RewardSequence, 0);
}

void RepairSkins(Progress& progress) {
  // Limited before the selection, which it bounds: 3 unlocked skins allow 0 to 2. At least one
  // skin is left unlocked, so that range is never empty.
  Limit(progress.UnlockedSkinCount, 1, Progress::MaxSkinCount);
  Limit(progress.SelectedSkin, 0, progress.UnlockedSkinCount - 1);
  // Heroes the save does not know start at level 0, and entries past the end of the hero table are
  // dropped.
  progress.HeroLevels.resize(SoftLaunchContent::Heroes().size());
  for (int hero = 0; hero < std::ssize(progress.HeroLevels); ++hero) {
    Limit(progress.HeroLevels[hero], 0, SoftLaunchContent::GetHero(hero).MaxLevel);
  }
}

void RepairSeason(Progress& progress) {
  // Bits beyond the last mission or reward are cleared, while valid claims stay as they were.
  KeepLowBits(progress.SeasonMissionClaimMask, Progress::SeasonMissionCount);
  KeepLowBits(progress.SeasonRewardClaimMask, Progress::SeasonRewardCount);
  KeepLowBits(progress.SeasonPremiumRewardClaimMask, Progress::SeasonRewardCount);
  RaiseTo(progress.SeasonXp, 0);
  RaiseTo(progress.SeasonKills, 0);
  RaiseTo(progress.SeasonUpgrades, 0);
  RaiseTo(progress.SeasonFishDraws, 0);
}

/// Only ever sets flags: nothing that was paid for is taken away.
void RepairPurchases(Progress& progress) {
  std::unordered_set<std::string> owned;
  // `insert` reports whether the id is new, so the first copy stays, later ones go, and the order
  // is kept.
  std::erase_if(progress.PurchasedProductIds, [&](const auto& id) { return IsBlank(id) || !owned.insert(id).second; });
  const auto owns = [&](std::string_view id) { return std::ranges::count(progress.PurchasedProductIds, id) > 0; };

  progress.MinePassPurchased |= owns(StoredProductIds::MineDailyPass);
  progress.AutoUpgradeUnlocked |= owns(StoredProductIds::AutoUpgradePack);
  progress.AdsRemoved |= owns(StoredProductIds::AdFreeAutoGem);
  progress.AutoGemUnlocked |= owns(StoredProductIds::AdFreeAutoGem);
  progress.PermanentBuffsUnlocked |= owns(StoredProductIds::PermanentBuffPack);
  // The VIP pass holds for one season: owning the product sets the flag only while the two stored
  // season ids agree.
  progress.SeasonVipPurchased |=
      owns(StoredProductIds::SeasonVipPass) && progress.SeasonVipSeasonId == progress.SeasonId;
}

void RepairMine(Progress& progress, int storedTickets) {
  // With the pass, the count from before the early-player grant is used; without it, the current
  // one. A version 2 save with 0 tickets thus stays at 0 with the pass, but otherwise arrives here
  // with 2, still subject to the cap.
  progress.MineTickets = progress.MinePassPurchased ? std::clamp(storedTickets, 0, Progress::DailyMineTicketsWithPass)
                                                    : std::clamp(progress.MineTickets, 0, Progress::DailyMineTickets);
  RaiseTo(progress.LastMineReward, 0);
}

/// The ids handed out so far, each pointing at one after it, so that a run of taken ids is skipped in one jump: a
/// damaged save whose every item has the same id costs as much as any other.
class InstanceIds {
 public:
  /// The first id from this one upward that is free, after the largest coming back to 1; it is taken from then on.
  int Take(int wanted) {
    const int id = FirstFreeFrom(wanted);
    _after.emplace(id, Progress::FollowingInstanceId(id));
    return id;
  }

 private:
  // Three requests for 5 give 5, 6 and 7. The third walks from 5 over 6 to 7 and leaves 5 pointing
  // straight at 7. The walk ends as long as at least one id is free.
  int FirstFreeFrom(int id) {
    int free = id;
    for (auto found = _after.find(free); found != _after.end(); found = _after.find(free)) free = found->second;
    // Every id passed on the way now points past the run, which keeps later walks short.
    for (auto found = _after.find(id); found != _after.end() && found->second != free; found = _after.find(id)) {
      // `exchange` hands back the old target, so the walk continues along the old chain while the
      // entry already points at the free id.
      id = std::exchange(found->second, free);
    }
    return free;
  }

  // Each key is a taken id; an id without an entry is free.
  std::unordered_map<int, int> _after;
};

/// Gives each item the first free id from its own upward, and moves `nextId` past them all.
template <class Item>
void MakeInstanceIdsUnique(std::vector<Item>& items, int& nextId) {
  InstanceIds taken;
  // Ids 4, 4 and 0 with a counter of 2 become 4, 5 and 1, and the counter ends at 6. Earlier items
  // keep their id when a later one clashes with it.
  RaiseTo(nextId, 1);
  for (Item& item : items) {
    int& id = item.InstanceId;
    RaiseTo(id, 1);
    id = taken.Take(id);
    // The addition saturates, so an item with the largest id leaves the counter at that value
    // instead of overflowing.
    RaiseTo(nextId, SaturatingAdd(id, 1));
  }
}

void RepairAquarium(Progress& progress, int version) {
  std::vector<FishSave>& tank = progress.FishInventory;
  // An empty tank with a count is filled whatever the version: a count of 8, if the cap allows it,
  // gives ids 1 to 8 with species 0 to 5 and then 0 and 1. A count of zero or less adds nothing.
  if (tank.empty()) {
    const int counted = std::min(progress.FishCollectionCount, Progress::MaxFishCount);
    for (int i = 0; i < counted; ++i) tank.push_back({i + 1, i % CountedFishSpecies, 0});
  }
  // The first fish in the list are the ones kept.
  if (std::ssize(tank) > Progress::MaxFishCount) tank.resize(Progress::MaxFishCount);
  MakeInstanceIdsUnique(tank, progress.NextFishInstanceId);

  for (FishSave& fish : tank) {
    // Older saves had a grade beside the species, which is folded into it: species 2 with grade 1
    // becomes species 3. The limit comes after the sum, which may pass the last species.
    if (version < since::UngradedFish) fish.Species = SaturatingAdd(fish.Species, std::max(0, fish.Grade));
    Limit(fish.Species, 0, Progress::FishSpeciesCount - 1);
    fish.Grade = 0;
  }
  // From here on the count follows the tank, whatever the save claimed.
  progress.FishCollectionCount = static_cast<int>(tank.size());
  Limit(progress.FishFreeDraws, 0, Progress::DailyFishFreeDraws);
}

void RepairPets(Progress& progress) {
  KeepLowBits(progress.PetOwnedMask, Progress::PetCount);
  const auto owned = static_cast<unsigned>(progress.PetOwnedMask);
  const auto owns = [owned](int pet) { return pet >= 0 && (owned >> pet & 1) != 0; };

  for (int pet = 0; pet < Progress::PetCount; ++pet) {
    // Level 0 goes with a pet that is not owned, and an owned one has at least level 1. Shards are
    // kept either way.
    progress.PetLevels[pet] = owns(pet) ? std::clamp(progress.PetLevels[pet], 1, Progress::MaxPetLevel) : 0;
    RaiseTo(progress.PetShards[pet], 0);
  }
  // Limited before `owns` shifts by it, since a shift by the width of the type or more is
  // undefined.
  Limit(progress.SelectedPetId, -1, Progress::PetCount - 1);
  // The fallback is the lowest owned pet: a mask of 6 selects pet 1. With no pets the selection is
  // -1, which also spares `countr_zero` a zero mask.
  if (!owns(progress.SelectedPetId)) progress.SelectedPetId = owned == 0 ? -1 : std::countr_zero(owned);
}

void RepairExpeditions(Progress& progress) {
  Limit(progress.ActiveExplorationRoute, -1, Progress::ExplorationRouteCount - 1);
  RaiseTo(progress.ExplorationRewardSeed, 0);
  RaiseTo(progress.LastExplorationRewardCoins, 0);
  RaiseTo(progress.LastExplorationRewardGems, 0);
  // The goal is settled first because it caps the progress: a goal of 0 with a progress of 9
  // becomes 1 and 1.
  Limit(progress.HuntingGoal, 1, MaxHuntingGoal);
  Limit(progress.HuntingProgress, 0, progress.HuntingGoal);
  RaiseTo(progress.BossRaidLevel, 1);
  RaiseTo(progress.BossRaidBestLevel, 0);
  Limit(progress.BossRaidTickets, 0, Progress::DailyBossRaidTickets);
}

void RepairWeapons(Progress& progress, int version) {
  MakeInstanceIdsUnique(progress.Weapons, progress.NextWeaponInstanceId);
  for (WeaponSave& weapon : progress.Weapons) {
    // Reading a save casts any number to these enums, so both are settled before they are used to
    // look up a definition.
    weapon.Kind = DefinedOr(weapon.Kind, WeaponKind::Single, WeaponKind::Explosive);
    Limit(weapon.Grade, WeaponGrade::D, WeaponGrade::S);
    // Saves from before version 10 are matched by kind and grade alone; for later ones the whole
    // weapon is handed to the lookup.
    const WeaponDefinition& definition = version < since::WeaponDefinitionIds
                                             ? SoftLaunchContent::GetWeapon(weapon.Kind, weapon.Grade)
                                             : SoftLaunchContent::GetWeapon(weapon);
    // The definition has the last word: id, kind and grade are all copied from it so that they
    // agree, and its own maximum then caps the upgrade level.
    weapon.DefinitionId = definition.Id;
    weapon.Kind = definition.Kind;
    weapon.Grade = definition.Grade;
    Limit(weapon.UpgradeLevel, 0, definition.MaxUpgradeLevel);
  }
}

/// Leaves each weapon in exactly one place. Equipment slots have the first claim, and then the lower cell.
void PlaceWeapons(Progress& progress) {
  std::unordered_set<int> placed;
  // Empties a place whose id belongs to no weapon, or to one that an earlier place has claimed.
  const auto claim = [&](int& place) {
    if (!progress.FindWeapon(place) || !placed.insert(place).second) place = Progress::NoWeapon;
  };
  std::ranges::for_each(progress.EquippedWeaponIds, claim);
  std::ranges::for_each(progress.WeaponSlots, claim);

  for (const WeaponSave& weapon : progress.Weapons) {
    const int cell = progress.FirstFreeWeaponBagCell();
    // The cell is tested before the insert, so a weapon that finds the bag full is not marked as
    // placed. One that is already placed fails the insert and leaves the cell free.
    if (cell >= 0 && placed.insert(weapon.InstanceId).second) progress.WeaponSlots[cell] = weapon.InstanceId;
  }
  // Whatever still has no place, because the bag was full, is removed from the record.
  std::erase_if(progress.Weapons, [&](const WeaponSave& weapon) { return !placed.contains(weapon.InstanceId); });
}

/// Each step of the tutorial implies those before it.
void RepairTutorial(Progress& progress) {
  int& drawn = progress.TutorialDrawnWeaponInstanceId;
  RaiseTo(drawn, Progress::NoWeapon);
  // Finding the drawn weapon in the tutorial's slot proves the tutorial was finished, even if its
  // flag was not saved.
  progress.HasCompletedEarlyTutorial |= drawn >= 0 && progress.EquippedWeaponIds[TutorialEquipSlot] == drawn;
  // The steps run from the last to the first, so one flag carries down the whole chain: a finished
  // early tutorial marks the draw, then the challenge, then the attack upgrade. Another order
  // would need a second pass.
  progress.HasCompletedFirstWeaponDraw |= progress.HasCompletedEarlyTutorial;
  progress.HasClearedFirstChallenge |= progress.HasCompletedFirstWeaponDraw ||
                                       progress.ChallengeLevel > SoftLaunchContent::Rules().StartingChallengeLevel;
  progress.HasCompletedFirstAttackUpgradeTutorial |= progress.HasClearedFirstChallenge;
  // Until the draw counts as done, a stored id has no meaning and is dropped.
  if (!progress.HasCompletedFirstWeaponDraw) drawn = Progress::NoWeapon;
}

}  // namespace

void PlayerProgress::Normalize() {
  // Both are copied before anything changes them: the version is overwritten just below, and the
  // early-player grant may raise the tickets.
  const int version = SchemaVersion;
  const int storedTickets = MineTickets;
  SchemaVersion = CurrentSchemaVersion;
  if (version < since::EarnedCollections) GrantEarlyPlayersTheirCollections(*this);
  SkipNewerTutorials(*this, version);

  FillIdentity(*this);
  RepairClimb(*this);
  RepairRewards(*this);
  RepairSkins(*this);
  RepairSeason(*this);
  RepairPurchases(*this);
  RepairMine(*this, storedTickets);
  RepairAquarium(*this, version);
  RepairPets(*this);
  RepairExpeditions(*this);
  RepairWeapons(*this, version);
  PlaceWeapons(*this);
  // With no weapons left, the claims above have emptied every slot and cell, so the starters find
  // room in the bag.
  if (Weapons.empty()) SeedWeapons();
  RepairTutorial(*this);
}

}  // namespace cindervale::content
