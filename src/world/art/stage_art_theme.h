#pragma once

#include <string>
#include <string_view>

#include "world/art/art_references.h"

namespace cindervale::world {

class StageAtmosphereProfile;

struct StageMonsterArt {
  static constexpr double DefaultWorldHeight = 1.72;

  SpriteRef Sprite;
  /// Before the boss multiplier.
  double WorldHeight = DefaultWorldHeight;
  /// Positive sinks the monster into the ground, negative lifts it.
  double GroundEmbedDepth = 0.04;

  void Describe(Fields& fields);
};

/// The look of one stage of the rotation. Whatever is left empty falls back to the catalogue or the scene.
struct StageArtTheme {
  static constexpr int DefaultCloudCount = 5;
  static constexpr int DefaultTreeCount = 2;
  static constexpr int DefaultPropCount = 3;
  static constexpr int DefaultNormalMonsterCount = 5;

  std::string ThemeName;
  std::shared_ptr<StageAtmosphereProfile> AtmosphereProfile;
  MaterialRef RoadTileMaterial;
  MaterialRef GrassTileMaterial;
  PrefabList CloudPrefabs = PrefabList(DefaultCloudCount);
  PrefabList TreePrefabs = PrefabList(DefaultTreeCount);
  PrefabList PropPrefabs = PrefabList(DefaultPropCount);
  /// By prop variant; empty means on the ground.
  std::vector<double> PropGroundOffsets;
  /// By prop variant; empty means equally likely.
  std::vector<int> PropSpeciesWeights;
  Prefab BossHabitatPrefab;
  Prefab ChallengeTowerPrefab;
  /// In the order in which the rounds bring them.
  std::vector<StageMonsterArt> NormalMonsters = std::vector<StageMonsterArt>(DefaultNormalMonsterCount);
  StageMonsterArt ChallengeMonster;
  StageMonsterArt BossMonster;
  /// Monster materials that already carry their picture.
  std::vector<MaterialRef> EnemyMeshMaterials;

  static std::shared_ptr<StageArtTheme> LoadResource(std::string_view path);
  void Describe(Fields& fields);
};

}  // namespace cindervale::world
