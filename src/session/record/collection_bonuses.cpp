/*
 * Turns the fish, skins and pets in the record into the percentages and factors that fights and
 * coin rewards use. The aquarium functions add up a value for each fish held, so duplicates count
 * again and an empty aquarium gives 0. Only the three FullFeature multipliers ask whether the
 * post-launch features are on.
 */
#include "session/record/collection_bonuses.h"

#include <algorithm>

#include "content/feature_scope.h"
#include "content/shared/player_progress.h"
#include "content/tarrowind_balance.h"
#include "session/core/counters.h"
#include "session/core/percent.h"

namespace cindervale::session {
namespace {

int SumOverFish(const PlayerProgress& progress, int (*valueOf)(int species)) {
  int sum = 0;
  for (const FishSave& fish : progress.FishInventory) sum += valueOf(fish.Species);
  return sum;
}

}  // namespace

int AquariumPower(const PlayerProgress& progress) { return SumOverFish(progress, TarrowindBalance::FishDamage); }

int AquariumCriticalChanceValue(const PlayerProgress& progress) {
  return SumOverFish(progress, TarrowindBalance::FishCriticalChance);
}

int AquariumCriticalValue(const PlayerProgress& progress) {
  return SumOverFish(progress, TarrowindBalance::FishCriticalValue);
}

int AquariumCriticalChancePercent(const PlayerProgress& progress) {
  // The raw sum can pass 100, so a sum of 130 counts as 100 here and as a chance of 1 in
  // AquariumCriticalChance.
  return std::clamp(AquariumCriticalChanceValue(progress), 0, 100);
}

float AquariumCriticalChance(const PlayerProgress& progress) {
  return static_cast<float>(AquariumCriticalChancePercent(progress)) / 100;
}

float AquariumCriticalDamageMultiplier(const PlayerProgress& progress) {
  return PlusPercent(AquariumCriticalValue(progress));
}

bool OwnsPet(const PlayerProgress& progress, int petId) {
  return HasBit(progress.PetOwnedMask, petId, PlayerProgress::PetCount);
}

float FullFeatureAttackMultiplier(const PlayerProgress& progress) {
  if (!SoftLaunchFeatureScope::PostLaunchFeaturesEnabled()) return 1;
  // Skins and fish are separate factors, so their bonuses multiply each other rather than add up.
  return PlusPercent(TarrowindBalance::UnlockedSkinDamage(progress.UnlockedSkinCount)) *
         PlusPercent(AquariumPower(progress));
}

float FullFeatureFireRateMultiplier(const PlayerProgress& progress) {
  if (!SoftLaunchFeatureScope::PostLaunchFeaturesEnabled()) return 1;
  return PlusPercent(TarrowindBalance::UnlockedSkinSpeed(progress.UnlockedSkinCount));
}

float FullFeatureIncomeMultiplier(const PlayerProgress& progress) {
  if (!SoftLaunchFeatureScope::PostLaunchFeaturesEnabled()) return 1;
  // Only the selected pet pays, and only if it is owned. Checking ownership first also keeps
  // PetMoney from being asked about an id that names no pet.
  const int pet = OwnsPet(progress, progress.SelectedPetId) ? TarrowindBalance::PetMoney(progress.SelectedPetId) : 0;
  return PlusPercent(TarrowindBalance::UnlockedSkinMoney(progress.UnlockedSkinCount)) * PlusPercent(pet);
}

}  // namespace cindervale::session
