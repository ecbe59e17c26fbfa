#pragma once

#include <cstdint>

#include "content/shared/infinite_number.h"
#include "content/shared/player_progress.h"
#include "session/layer.h"

namespace cindervale::session {

/// One enemy to be made.
struct EnemySpawn {
  int EnemyId = 0;
  double X = 0;
  /// In the wave's own depths; the spawner adds where the wave lies on the road.
  double Z = 0;
  bool Boss = false;
  bool Challenge = false;
  /// None unless above 0.
  float HealthOverride = 0;
  /// None when below 0.
  std::int64_t RewardOverride = -1;
  float HealthMultiplier = 1;
  float RewardMultiplier = 1;
  double WalkInSpeedScale = 1;
  /// Below 0 the enemy's id picks its picture.
  int NormalMonsterArtIndex = -1;
};

struct EnemyStats {
  InfiniteNumber Health;
  /// At least 1.
  std::int64_t Reward = 1;
};

/// Draws one random number for a regular enemy of the main mode, which comes in tiers.
EnemyStats RollEnemyStats(const EnemySpawn& spawn, RunMode mode, const PlayerProgress& progress);

/// Rounded to nearest, and at least 1.
std::int64_t SaturatingRewardScale(std::int64_t reward, float multiplier);

}  // namespace cindervale::session
