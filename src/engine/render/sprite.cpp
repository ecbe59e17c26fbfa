/*
 * Makes sprites from a texture and the notes of its folder, and works out their size in the world.
 */
#include "engine/render/sprite.h"

#include "engine/core/errors.h"
#include "engine/io/resources.h"
#include "engine/render/picture_notes.h"

namespace cindervale::engine {

Sprite::Sprite(std::shared_ptr<Texture> texture, const SpriteLayout& layout, std::string name)
    : _texture(std::move(texture)), _layout(layout), _name(std::move(name)) {
  // Tests the member, since the parameter has been moved from.
  if (!_texture) throw ArgumentError("A sprite needs a texture.");
}

std::shared_ptr<Sprite> Sprite::LoadResource(std::string_view path) {
  auto texture = Resources::Find<Texture>(path);
  if (!texture) return nullptr;
  return std::make_shared<Sprite>(std::move(texture), PictureNotes::For(path).layout, std::string(ResourceStem(path)));
}

Bounds Sprite::LocalBounds() const {
  const Vec2 size = Size() / _layout.pixelsPerUnit;
  // At 200 by 100 pixels, 100 per unit and a pivot of (0.5, 0), the size is (2, 1) and the bounds
  // run from (-1, 0) to (1, 1).
  const Vec2 corner = -_layout.pivot * size;
  return {Vec3(corner, 0), Vec3(corner + size, 0)};
}

}  // namespace cindervale::engine
