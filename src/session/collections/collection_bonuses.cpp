/*
 * Turns the fish, the skins and the selected pet into combat and income bonuses, worked out anew
 * on each call. Values per fish are summed as whole percents, so two fish of one species count
 * twice, and become factors only at the end. The two full-feature multipliers stay at 1 while
 * post-launch features are off.
 */
#include "session/collections/collection_bonuses.h"

#include <algorithm>

#include "content/feature_scope.h"
#include "content/tarrowind_balance.h"
#include "session/collections/pets.h"

namespace cindervale::session {
namespace {

// 25 gives 1.25, and 0 gives the neutral 1.
float Factor(int percent) { return 1 + static_cast<float>(percent) / 100; }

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

float AquariumCriticalChance(const PlayerProgress& progress) {
  // A sum of 45 becomes 0.45, and one of 130 is held at 1.
  return std::clamp(static_cast<float>(AquariumCriticalChanceValue(progress)) / 100, 0.0f, 1.0f);
}

float AquariumCriticalDamageMultiplier(const PlayerProgress& progress) {
  return Factor(AquariumCriticalValue(progress));
}

float FullFeatureAttackMultiplier(const PlayerProgress& progress) {
  if (!SoftLaunchFeatureScope::PostLaunchFeaturesEnabled()) return 1;
  // The bonuses compound: 10 and 20 percent give 1.1 * 1.2 = 1.32, not 1.3.
  return Factor(TarrowindBalance::UnlockedSkinDamage(progress.UnlockedSkinCount)) * Factor(AquariumPower(progress));
}

float FullFeatureIncomeMultiplier(const PlayerProgress& progress) {
  if (!SoftLaunchFeatureScope::PostLaunchFeaturesEnabled()) return 1;
  // A selected pet that is not owned counts as 0 percent.
  const int pet = OwnsPet(progress, progress.SelectedPetId) ? TarrowindBalance::PetMoney(progress.SelectedPetId) : 0;
  return Factor(TarrowindBalance::UnlockedSkinMoney(progress.UnlockedSkinCount)) * Factor(pet);
}

}  // namespace cindervale::session
