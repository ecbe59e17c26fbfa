/*
 * Lists the fields of a stage's art theme and of its monsters, and loads a theme by its resource
 * path. Each monster is described by its own Describe, inside the theme's.
 */
#include "world/art/stage_art_theme.h"

#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/scene/fields.h"
#include "engine/scene/template.h"
#include "world/art/stage_atmosphere_profile.h"

namespace cindervale::world {

void StageMonsterArt::Describe(Fields& fields) {
  fields("Sprite", Sprite)("WorldHeight", WorldHeight)("GroundEmbedDepth", GroundEmbedDepth);
}

// Returns what the loader gives, without bringing any value into range, unlike
// StageAtmosphereProfile::LoadResource.
std::shared_ptr<StageArtTheme> StageArtTheme::LoadResource(std::string_view path) {
  return LoadDescribed<StageArtTheme>(path);
}

// A new field of the theme needs an entry here as well; without one it keeps its default from the
// header.
void StageArtTheme::Describe(Fields& fields) {
  fields("ThemeName", ThemeName)("AtmosphereProfile", AtmosphereProfile);
  fields("RoadTileMaterial", RoadTileMaterial)("GrassTileMaterial", GrassTileMaterial);
  fields("CloudPrefabs", CloudPrefabs)("TreePrefabs", TreePrefabs)("PropPrefabs", PropPrefabs);
  fields("PropGroundOffsets", PropGroundOffsets)("PropSpeciesWeights", PropSpeciesWeights);
  fields("BossHabitatPrefab", BossHabitatPrefab)("ChallengeTowerPrefab", ChallengeTowerPrefab);
  fields("NormalMonsters", NormalMonsters)("ChallengeMonster", ChallengeMonster)("BossMonster", BossMonster);
  fields("EnemyMeshMaterials", EnemyMeshMaterials);
}

}  // namespace cindervale::world
