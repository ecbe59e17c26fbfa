/*
 * Answers which template, material or monster picture belongs to a stage, an enemy or a weapon.
 * Stage lookups turn the stage number into a theme first and try that theme's own art; where the
 * catalogue has a shared list or an older field for the same purpose, that is the fallback. Empty
 * entries are treated as absent, so a lookup moves on past them or ends in null. The resolvers
 * leave the described fields alone, but the older challenge art is cached in mutable members, so
 * even const calls can write.
 */
#include "world/art/world_art_catalog.h"

#include <algorithm>

#include "content/soft_launch_content.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/template.h"
#include "engine/text/font.h"

namespace cindervale::world {
namespace {

// Walks the list once from `start`, wrapping at the end. With five entries and a start of 3 it
// tries 3, 4, 0, 1 and 2. An empty list never enters the loop, so the modulo is not reached with a
// size of zero.
template <class T>
std::shared_ptr<T> FirstPresentFrom(std::span<const std::shared_ptr<T>> list, std::size_t start) {
  for (std::size_t step = 0; step < list.size(); ++step) {
    if (const auto& entry = list[(start + step) % list.size()]) return entry;
  }
  return nullptr;
}

// The answer points into the vector itself, so it dangles once the vector reallocates. Among
// duplicates the first match wins.
template <class Entry, class Matches>
const Entry* FindEntry(const std::vector<Entry>& entries, Matches matches) {
  const auto found = std::ranges::find_if(entries, matches);
  return found == entries.end() ? nullptr : &*found;
}

// Copies the member out, so the result does not depend on the theme staying alive. Without a theme
// it is a default-made, empty value.
template <class Member>
Member FieldOf(const std::shared_ptr<StageArtTheme>& theme, Member StageArtTheme::*member) {
  return theme ? *theme.*member : Member{};
}

// Both lists get the same variant, but each wraps by its own length: variant 5 starts at index 2
// in a theme list of three and at index 1 in a fallback list of four. One present entry in the
// theme's list is enough to keep the fallback out.
Prefab ThemeVariantOr(const std::shared_ptr<StageArtTheme>& theme, PrefabList StageArtTheme::*list,
                      const PrefabList& fallback, int variant) {
  const Prefab own = theme ? WorldArtCatalog::ResolveVariant(*theme.*list, variant) : nullptr;
  return own ? own : WorldArtCatalog::ResolveVariant(fallback, variant);
}

MaterialRef MaterialShowing(const std::vector<MaterialRef>& materials, const Texture* texture) {
  // Without this test, a null request would match the first material that has no main texture.
  if (!texture) return nullptr;
  const MaterialRef* found = FindEntry(
      materials, [&](const MaterialRef& material) { return material && material->MainTexture().get() == texture; });
  return found ? *found : nullptr;
}

SpriteRef FirstSpriteIn(const Prefab& prefab) {
  // Inactive nodes are searched too, so a picture that is switched off in the template is still
  // found.
  const auto* renderer = prefab ? prefab->Root().GetInChildren<SpriteRenderer>(Search::IncludeInactive) : nullptr;
  return renderer ? renderer->GetSprite() : nullptr;
}

}  // namespace

void EnemySpriteEntry::Describe(Fields& fields) {
  // This version hides the base's for this type, so the inherited fields have to be passed on by
  // hand.
  StageMonsterArt::Describe(fields);
  fields("EnemyId", EnemyId);
}

void EnemyArtEntry::Describe(Fields& fields) { fields("EnemyId", EnemyId)("Prefab", Prefab); }

void WeaponArtEntry::Describe(Fields& fields) { fields("Kind", Kind)("Grade", Grade)("Prefab", Prefab); }

std::shared_ptr<WorldArtCatalog> WorldArtCatalog::LoadResource(std::string_view path) {
  return LoadDescribed<WorldArtCatalog>(path);
}

void WorldArtCatalog::Describe(Fields& fields) {
  fields("StageThemes", StageThemes);
  fields("DefaultEnemyPrefab", DefaultEnemyPrefab)("DefaultBossPrefab", DefaultBossPrefab);
  fields("EnemyPrefabs", EnemyPrefabs)("EnemyHealthBarPrefab", EnemyHealthBarPrefab);
  fields("ChallengeEnemyPrefab", ChallengeEnemyPrefab)("ChallengeEnemyWorldHeight", ChallengeEnemyWorldHeight);
  fields("EnemySprites", EnemySprites);
  fields("EnemySpriteMaterial", EnemySpriteMaterial)("EnemyMeshMaterials", EnemyMeshMaterials);
  fields("WeaponPrefabs", WeaponPrefabs)("LeftHandPrefab", LeftHandPrefab)("RightHandPrefab", RightHandPrefab);
  fields("ProjectilePrefabs", ProjectilePrefabs)("ShellCasingPrefab", ShellCasingPrefab);
  fields("DebrisMaterial", DebrisMaterial)("AimReticleMaterial", AimReticleMaterial);
  fields("CoinRewardSprite", CoinRewardSprite)("BossStageNodeActiveSprite", BossStageNodeActiveSprite);
  fields("FloatingNumberFont", FloatingNumberFont)("FloatingNumberMaterial", FloatingNumberMaterial);
  fields("TreePrefabs", TreePrefabs)("RockPrefabs", RockPrefabs)("MountainPrefabs", MountainPrefabs);
  fields("TowerPrefab", TowerPrefab)("CloudPrefabs", CloudPrefabs);
}

int WorldArtCatalog::PositiveModulo(int value, int count) { return SoftLaunchContent::PositiveModulo(value, count); }

// The inner modulo brings the stage into 0 to count - 1 before 1 is taken away, and the outer one
// wraps a resulting -1 to the last index. With three themes, stage 1 gives 0, stage 3 gives 2,
// stage 4 gives 0 again, and stage 0 gives 2.
int WorldArtCatalog::StageCycleIndex(int stage, int count) {
  return PositiveModulo(PositiveModulo(stage, count) - 1, count);
}

Prefab WorldArtCatalog::ResolveVariant(std::span<const Prefab> list, int variant) {
  // The empty test has to come first, because the modulo needs a positive count.
  return list.empty() ? nullptr : FirstPresentFrom(list, PositiveModulo(variant, static_cast<int>(list.size())));
}

std::shared_ptr<StageArtTheme> WorldArtCatalog::ResolveStageTheme(int stage) const {
  if (StageThemes.empty()) return nullptr;
  // The element type is spelled out because a span parameter cannot be deduced from a vector.
  return FirstPresentFrom<StageArtTheme>(StageThemes, StageCycleIndex(stage, static_cast<int>(StageThemes.size())));
}

// Null without a theme and also for a theme that has no profile: the search does not go on to a
// later theme for a missing member.
std::shared_ptr<StageAtmosphereProfile> WorldArtCatalog::ResolveStageAtmosphereProfile(int stage) const {
  return FieldOf(ResolveStageTheme(stage), &StageArtTheme::AtmosphereProfile);
}

MaterialRef WorldArtCatalog::ResolveStageRoadTileMaterial(int stage) const {
  return FieldOf(ResolveStageTheme(stage), &StageArtTheme::RoadTileMaterial);
}

MaterialRef WorldArtCatalog::ResolveStageGrassTileMaterial(int stage) const {
  return FieldOf(ResolveStageTheme(stage), &StageArtTheme::GrassTileMaterial);
}

Prefab WorldArtCatalog::ResolveStageCloudPrefab(int stage, int variant) const {
  return ThemeVariantOr(ResolveStageTheme(stage), &StageArtTheme::CloudPrefabs, CloudPrefabs, variant);
}

Prefab WorldArtCatalog::ResolveStageTreePrefab(int stage, int variant) const {
  return ThemeVariantOr(ResolveStageTheme(stage), &StageArtTheme::TreePrefabs, TreePrefabs, variant);
}

// The shared rocks stand in for a theme without props; the shared mountains take no part here.
Prefab WorldArtCatalog::ResolveStagePropPrefab(int stage, int variant) const {
  return ThemeVariantOr(ResolveStageTheme(stage), &StageArtTheme::PropPrefabs, RockPrefabs, variant);
}

Prefab WorldArtCatalog::ResolveStageBossHabitatPrefab(int stage) const {
  const Prefab own = FieldOf(ResolveStageTheme(stage), &StageArtTheme::BossHabitatPrefab);
  return own ? own : TowerPrefab;
}

// Unlike the boss habitat, this does not fall back to `TowerPrefab`.
Prefab WorldArtCatalog::ResolveStageChallengeTowerPrefab(int stage) const {
  return FieldOf(ResolveStageTheme(stage), &StageArtTheme::ChallengeTowerPrefab);
}

Prefab WorldArtCatalog::ResolvePropPrefab(WorldPropKind kind, int variant) const {
  switch (kind) {
    case WorldPropKind::Tree:
      return ResolveVariant(TreePrefabs, variant);
    case WorldPropKind::Rock:
      return ResolveVariant(RockPrefabs, variant);
    case WorldPropKind::Mountain:
      return ResolveVariant(MountainPrefabs, variant);
    case WorldPropKind::Cloud:
      return ResolveVariant(CloudPrefabs, variant);
  }
  // Reached only by a value outside the enum, such as one cast from a number.
  return nullptr;
}

// An entry with an empty template does not count, so a later entry with the same id can still be
// chosen. A boss without a template of its own gets the default boss, or the default enemy when
// that is empty too.
Prefab WorldArtCatalog::ResolveEnemyPrefab(int enemyId, bool isBoss) const {
  const auto* own =
      FindEntry(EnemyPrefabs, [&](const auto& entry) { return entry.EnemyId == enemyId && entry.Prefab; });
  if (own) return own->Prefab;
  return isBoss && DefaultBossPrefab ? DefaultBossPrefab : DefaultEnemyPrefab;
}

const StageMonsterArt* WorldArtCatalog::ResolveEnemySprite(int stage, int enemyId, int normalMonsterIndex, bool isBoss,
                                                           bool useChallengeArt) const {
  // The challenge outranks the boss flag: with both set, the boss art is not looked at.
  if (useChallengeArt) return ResolveStageChallengeMonster(stage);
  if (isBoss) return ResolveStageBossMonster(stage, enemyId);
  return ResolveStageNormalMonster(stage, normalMonsterIndex, enemyId);
}

const EnemySpriteEntry* WorldArtCatalog::ResolveEnemySprite(int enemyId) const {
  return FindEntry(EnemySprites, [&](const auto& entry) { return entry.EnemyId == enemyId && entry.Sprite; });
}

const StageMonsterArt* WorldArtCatalog::ResolveStageNormalMonster(int stage, int normalMonsterIndex,
                                                                  int legacyEnemyId) const {
  if (const auto theme = ResolveStageTheme(stage); theme && !theme->NormalMonsters.empty()) {
    const auto& roster = theme->NormalMonsters;
    // The index wraps, so index 6 in a roster of four takes entry 2. If that entry is unusable,
    // its neighbours are not tried and the lookup goes by species instead.
    const StageMonsterArt* art = &roster[PositiveModulo(normalMonsterIndex, static_cast<int>(roster.size()))];
    // The pointer outlives the local `theme`, because `StageThemes` holds the theme as well.
    if (HasUsableMonsterArt(art)) return art;
  }
  return ResolveEnemySprite(legacyEnemyId);
}

const StageMonsterArt* WorldArtCatalog::ResolveStageChallengeMonster(int stage) const {
  const auto theme = ResolveStageTheme(stage);
  if (theme && HasUsableMonsterArt(&theme->ChallengeMonster)) return &theme->ChallengeMonster;
  return ResolveLegacyChallengeMonster();
}

const StageMonsterArt* WorldArtCatalog::ResolveStageBossMonster(int stage, int legacyEnemyId) const {
  const auto theme = ResolveStageTheme(stage);
  if (theme && HasUsableMonsterArt(&theme->BossMonster)) return &theme->BossMonster;
  return ResolveEnemySprite(legacyEnemyId);
}

const StageMonsterArt* WorldArtCatalog::ResolveLegacyChallengeMonster() const {
  // The template is searched again when it has been replaced or when the last search found no
  // sprite. A template without a sprite is therefore searched on each call.
  if (_examinedChallengePrefab != ChallengeEnemyPrefab || !_legacyChallengeArt.Sprite) {
    _examinedChallengePrefab = ChallengeEnemyPrefab;
    _legacyChallengeArt.Sprite = FirstSpriteIn(ChallengeEnemyPrefab);
  }
  // Copied outside the cache test, so a changed height shows even while the sprite is kept.
  _legacyChallengeArt.WorldHeight = ChallengeEnemyWorldHeight;
  return HasUsableMonsterArt(&_legacyChallengeArt) ? &_legacyChallengeArt : nullptr;
}

MaterialRef WorldArtCatalog::ResolveEnemyMeshMaterial(int stage, const Texture* texture) const {
  const auto theme = ResolveStageTheme(stage);
  // The theme's materials come before the shared ones, so a theme can give the same texture a
  // different material.
  const MaterialRef own = theme ? MaterialShowing(theme->EnemyMeshMaterials, texture) : nullptr;
  return own ? own : ResolveEnemyMeshMaterial(texture);
}

MaterialRef WorldArtCatalog::ResolveEnemyMeshMaterial(const Texture* texture) const {
  return MaterialShowing(EnemyMeshMaterials, texture);
}

// The exact grade may stand after other grades of its kind, so the walk goes on after noting the
// first usable one. If the kind's entries are grade D and then the grade asked for, D is noted but
// the second is returned.
Prefab WorldArtCatalog::ResolveWeaponPrefab(WeaponKind kind, WeaponGrade grade) const {
  Prefab firstOfKind;
  for (const WeaponArtEntry& entry : WeaponPrefabs) {
    if (entry.Kind != kind || !entry.Prefab) continue;
    if (entry.Grade == grade) return entry.Prefab;
    if (!firstOfKind) firstOfKind = entry.Prefab;
  }
  return firstOfKind;
}

const ProjectileArtEntry* WorldArtCatalog::ResolveProjectileArt(WeaponKind kind) const {
  // Matches by kind alone and checks nothing else in the entry, so the caller has to test the art
  // it needs.
  return FindEntry(ProjectilePrefabs, [&](const auto& entry) { return entry.Kind == kind; });
}

}  // namespace cindervale::world
