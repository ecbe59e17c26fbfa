#pragma once

#include "session/layer.h"

namespace cindervale::content {
struct PlayerProgress;
}

// What skins, fish and pets are worth in a fight.
namespace cindervale::session {

/// Percentages, summed over the fish. The chance's sum passes 100 with a handful of fish.
int AquariumPower(const PlayerProgress& progress);
int AquariumCriticalChanceValue(const PlayerProgress& progress);
int AquariumCriticalValue(const PlayerProgress& progress);
/// The chance that a shot is critical, as the fights use it: from 0 to 100.
int AquariumCriticalChancePercent(const PlayerProgress& progress);
/// The same, from 0 to 1.
float AquariumCriticalChance(const PlayerProgress& progress);
float AquariumCriticalDamageMultiplier(const PlayerProgress& progress);

/// False for an id that names no pet.
bool OwnsPet(const PlayerProgress& progress, int petId);

/// All three are 1 without the post-launch features.
float FullFeatureAttackMultiplier(const PlayerProgress& progress);
float FullFeatureFireRateMultiplier(const PlayerProgress& progress);
float FullFeatureIncomeMultiplier(const PlayerProgress& progress);

}  // namespace cindervale::session
