#pragma once

#include <span>
#include <string_view>

#include "content/shared/enums.h"
#include "world/art/projectile_art_entry.h"
#include "world/art/stage_art_theme.h"

namespace cindervale::engine {
class Font;
struct TextMaterial;
}  // namespace cindervale::engine

namespace cindervale::world {

enum class WorldPropKind : int { Tree, Rock, Mountain, Cloud };

struct EnemySpriteEntry : StageMonsterArt {
  int EnemyId = 0;

  void Describe(Fields& fields);
};

struct EnemyArtEntry {
  int EnemyId = 0;
  world::Prefab Prefab;

  void Describe(Fields& fields);
};

struct WeaponArtEntry {
  WeaponKind Kind{};
  WeaponGrade Grade{};
  world::Prefab Prefab;

  void Describe(Fields& fields);
};

/// All the world art that code does not build. Every field may be empty, and every resolver may answer null.
/// Pointers that the resolvers return live as long as the catalogue.
class WorldArtCatalog {
 public:
  static constexpr std::string_view ResourcesPath = "Art/WorldArtCatalog";

  /// Stage 1 uses the first, and they rotate.
  std::vector<std::shared_ptr<StageArtTheme>> StageThemes;

  Prefab DefaultEnemyPrefab;
  Prefab DefaultBossPrefab;
  std::vector<EnemyArtEntry> EnemyPrefabs;
  /// For older content: only its first sprite is used, for themes without a challenge monster.
  Prefab ChallengeEnemyPrefab;
  double ChallengeEnemyWorldHeight = StageMonsterArt::DefaultWorldHeight;
  Prefab EnemyHealthBarPrefab;
  /// For older content: by species, for themes without the monster asked for.
  std::vector<EnemySpriteEntry> EnemySprites;
  /// Copied once for each monster picture that has no material in `EnemyMeshMaterials`.
  MaterialRef EnemySpriteMaterial;
  std::vector<MaterialRef> EnemyMeshMaterials;

  std::vector<WeaponArtEntry> WeaponPrefabs;
  Prefab LeftHandPrefab;
  Prefab RightHandPrefab;
  std::vector<ProjectileArtEntry> ProjectilePrefabs;
  /// Its mesh points along +z.
  Prefab ShellCasingPrefab;

  /// These two must bend with the road.
  MaterialRef DebrisMaterial;
  MaterialRef AimReticleMaterial;
  SpriteRef CoinRewardSprite;
  SpriteRef BossStageNodeActiveSprite;
  std::shared_ptr<Font> FloatingNumberFont;
  std::shared_ptr<TextMaterial> FloatingNumberMaterial;

  /// For older content: scenery for themes without their own.
  PrefabList TreePrefabs;
  PrefabList RockPrefabs;
  PrefabList MountainPrefabs;
  Prefab TowerPrefab;
  PrefabList CloudPrefabs;

  static std::shared_ptr<WorldArtCatalog> LoadResource(std::string_view path);
  void Describe(Fields& fields);

  /// An empty entry passes the stage on to the next theme.
  std::shared_ptr<StageArtTheme> ResolveStageTheme(int stage) const;
  std::shared_ptr<StageAtmosphereProfile> ResolveStageAtmosphereProfile(int stage) const;
  MaterialRef ResolveStageRoadTileMaterial(int stage) const;
  MaterialRef ResolveStageGrassTileMaterial(int stage) const;
  Prefab ResolveStageCloudPrefab(int stage, int variant) const;
  Prefab ResolveStageTreePrefab(int stage, int variant) const;
  Prefab ResolveStagePropPrefab(int stage, int variant) const;
  Prefab ResolveStageBossHabitatPrefab(int stage) const;
  Prefab ResolveStageChallengeTowerPrefab(int stage) const;
  Prefab ResolvePropPrefab(WorldPropKind kind, int variant) const;

  Prefab ResolveEnemyPrefab(int enemyId, bool isBoss) const;
  const StageMonsterArt* ResolveEnemySprite(int stage, int enemyId, int normalMonsterIndex, bool isBoss,
                                            bool useChallengeArt) const;
  const StageMonsterArt* ResolveEnemySprite(int stage, int enemyId, bool isBoss, bool useChallengeArt) const {
    return ResolveEnemySprite(stage, enemyId, enemyId, isBoss, useChallengeArt);
  }
  const EnemySpriteEntry* ResolveEnemySprite(int enemyId) const;
  const StageMonsterArt* ResolveStageNormalMonster(int stage, int normalMonsterIndex, int legacyEnemyId) const;
  const StageMonsterArt* ResolveStageNormalMonster(int stage, int normalMonsterIndex) const {
    return ResolveStageNormalMonster(stage, normalMonsterIndex, normalMonsterIndex);
  }
  const StageMonsterArt* ResolveStageChallengeMonster(int stage) const;
  const StageMonsterArt* ResolveStageBossMonster(int stage, int legacyEnemyId) const;
  MaterialRef ResolveEnemyMeshMaterial(int stage, const Texture* texture) const;
  MaterialRef ResolveEnemyMeshMaterial(const Texture* texture) const;

  /// Without that grade, the first template of the kind.
  Prefab ResolveWeaponPrefab(WeaponKind kind, WeaponGrade grade = WeaponGrade::D) const;
  Prefab ResolveHandPrefab(int weaponSlot) const { return weaponSlot < 1 ? LeftHandPrefab : RightHandPrefab; }
  const ProjectileArtEntry* ResolveProjectileArt(WeaponKind kind) const;

  /// `count` must be positive for these two.
  static int PositiveModulo(int value, int count);
  static int StageCycleIndex(int stage, int count);
  /// The first template that is there, from `variant` on and wrapping round.
  static Prefab ResolveVariant(std::span<const Prefab> list, int variant);
  static bool HasUsableMonsterArt(const StageMonsterArt* art) { return art && art->Sprite && art->WorldHeight > 0; }

 private:
  const StageMonsterArt* ResolveLegacyChallengeMonster() const;

  mutable Prefab _examinedChallengePrefab;
  mutable StageMonsterArt _legacyChallengeArt;
};

}  // namespace cindervale::world
