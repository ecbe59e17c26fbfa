/*
 * Supplies the sprite, quad mesh and material that draw an enemy, and caches what it makes so that
 * enemies that look alike share them. Each resolver can return null when its art is missing or
 * unusable, so callers must check.
 */
#include "world/battle_view/enemy_billboards.h"

#include <utility>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite.h"
#include "world/art/world_art.h"

namespace cindervale::world {
namespace {

constexpr double MinPixelsPerUnit = 0.01;

std::string SpriteName(const EnemyArtChoice& choice) {
  if (choice.useChallengeArt) return Format("EnemyChallenge_{0:00}", choice.enemyId);
  if (choice.isBoss) return Format("EnemyBoss_{0:00}", choice.enemyId);
  return Format("EnemySpecies_{0:00}_{1:00}", choice.enemyId, choice.ArtIndex());
}

std::string FileNameOf(const Texture& texture) { return texture.Path().substr(texture.Path().rfind('/') + 1); }

}  // namespace

SpriteRef EnemyBillboards::CreateEnemySprite(const EnemyArtChoice& choice, const Vec2& pivot) {
  const StageMonsterArt* art = choice.ResolveArt();
  if (!WorldArtCatalog::HasUsableMonsterArt(art)) return nullptr;

  // Scales the art to its `WorldHeight`: a sprite 128 high for 2 world units gives 64. The minimum
  // keeps the value above zero.
  const double pixelsPerUnit = std::max(MinPixelsPerUnit, art->Sprite->Size().y / art->WorldHeight);
  SpriteRef& sprite = _sprites[{art->Sprite, pixelsPerUnit, pivot.x, pivot.y}];
  if (!sprite) {
    // This changes the texture itself, so everything else that draws with it is affected too.
    art->Sprite->GetTexture()->SetSampling({.filter = TextureFilter::Point, .wrap = TextureWrap::Clamp});
    const SpriteLayout layout{.pivot = pivot, .pixelsPerUnit = pixelsPerUnit};
    sprite = std::make_shared<Sprite>(art->Sprite->GetTexture(), layout, SpriteName(choice));
  }
  return sprite;
}

MeshRef EnemyBillboards::ResolveEnemyQuadMesh(int enemyId, const Sprite& sprite) {
  const Bounds bounds = sprite.LocalBounds();
  const Vec3 size = bounds.Size();
  // Written as a negation so that NaN sizes are rejected as well as empty ones.
  if (!(size.x > 0 && size.y > 0)) return nullptr;

  // Keyed by bounds, not by enemy, so equal bounds share one mesh, named after the first enemy to
  // ask.
  MeshRef& mesh = _quadMeshes[{bounds.min.x, bounds.min.y, size.x, size.y}];
  if (!mesh) mesh = Mesh::Quad(Format("EnemySharedQuad_{0:00}", enemyId), bounds);
  return mesh;
}

MaterialRef EnemyBillboards::ResolveEnemyMeshMaterial(const std::shared_ptr<Texture>& texture, int stage) {
  const auto& catalog = WorldArt::Catalog();
  if (!catalog) return nullptr;

  if (MaterialRef authored = catalog->ResolveEnemyMeshMaterial(stage, texture.get())) {
    // The flag is set only when a material without instancing turns up, so the warning appears
    // once at most.
    if (!authored->IsInstanced() && !std::exchange(_instancingWarningLogged, true)) {
      Log::Warning("Monster material '" + authored->Name() +
                   "' has GPU instancing disabled. Enable it or the horde costs one draw call per monster.");
    }
    return authored;
  }

  const MaterialRef& base = catalog->EnemySpriteMaterial;
  if (!base || !texture) return base;
  // One instanced copy per texture leaves the catalogue's base material unchanged.
  MaterialRef& material = _materials[texture];
  if (!material) {
    material = base->Copy(base->Name() + "_" + FileNameOf(*texture));
    material->SetMainTexture(texture);
    material->SetInstanced(true);
  }
  return material;
}

}  // namespace cindervale::world
