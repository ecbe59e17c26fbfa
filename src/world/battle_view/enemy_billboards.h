#pragma once

#include <array>
#include <map>
#include <tuple>

#include "engine/core/math.h"
#include "world/art/art_references.h"
#include "world/art/enemy_art_choice.h"

namespace cindervale::world {

/// Turns monster art into sprites, quads and materials. Each is made once, so a crowd of one picture is one draw.
class EnemyBillboards {
 public:
  /// Where a monster lies in its texture, as x, y, width and height: every picture has a texture to itself.
  static constexpr Vec4 WholePictureUvRect{0, 0, 1, 1};

  /// As tall in world units as the art says; null without usable art.
  SpriteRef CreateEnemySprite(const EnemyArtChoice& choice, const Vec2& pivot = {0.5, 0.5});
  /// Shared by all sprites of the same bounds; null for one without area.
  MeshRef ResolveEnemyQuadMesh(int enemyId, const Sprite& sprite);
  /// The catalogue's material for that picture, else a copy of its `EnemySpriteMaterial`; null with neither.
  MaterialRef ResolveEnemyMeshMaterial(const std::shared_ptr<Texture>& texture, int stage);

 private:
  /// The source, its pixels per unit and its pivot.
  using EnemySpriteKey = std::tuple<SpriteRef, double, double, double>;

  std::map<EnemySpriteKey, SpriteRef> _sprites;
  std::map<std::array<double, 4>, MeshRef> _quadMeshes;
  std::map<std::shared_ptr<Texture>, MaterialRef> _materials;
  bool _instancingWarningLogged = false;
};

}  // namespace cindervale::world
