#pragma once

#include "world/layer.h"

namespace cindervale::world {

struct StageMonsterArt;

/// What decides which picture an enemy gets.
struct EnemyArtChoice {
  int enemyId = 0;
  int stage = 1;
  /// Negative: by the enemy's id.
  int normalMonsterIndex = -1;
  bool isBoss = false;
  bool useChallengeArt = false;

  int ArtIndex() const { return normalMonsterIndex < 0 ? enemyId : normalMonsterIndex; }
  /// From the art catalogue; null without one, or when it has nothing for this enemy.
  const StageMonsterArt* ResolveArt() const;
};

}  // namespace cindervale::world
