/*
 * Asks the current art catalogue for an enemy's picture and gives null when there is no catalogue.
 */
#include "world/art/enemy_art_choice.h"

#include "world/art/world_art.h"

namespace cindervale::world {

const StageMonsterArt* EnemyArtChoice::ResolveArt() const {
  const auto& catalog = WorldArt::Catalog();
  return catalog ? catalog->ResolveEnemySprite(stage, enemyId, ArtIndex(), isBoss, useChallengeArt) : nullptr;
}

}  // namespace cindervale::world
