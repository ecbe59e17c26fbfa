#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/geometry.h"
#include "engine/render/texture.h"

namespace cindervale::engine {

/// How a whole texture is placed and sliced. A folder's "sprites.json" holds these for its pictures (docs/drawing.md).
struct SpriteLayout {
  /// From 0 to 1, from the bottom left.
  Vec2 pivot{0.5, 0.5};
  double pixelsPerUnit = 100;
  /// The nine-slice border in pixels: left, bottom, right, top.
  Vec4 border{0, 0, 0, 0};
};

/// A picture with a pivot and a size in the world.
class Sprite {
 public:
  /// `texture` must not be null.
  explicit Sprite(std::shared_ptr<Texture> texture, const SpriteLayout& layout = {}, std::string name = {});

  static std::shared_ptr<Sprite> LoadResource(std::string_view path);

  /// A loaded sprite is named like its file.
  const std::string& Name() const { return _name; }
  const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
  /// In pixels.
  Vec2 Size() const { return {_texture->Width(), _texture->Height()}; }
  double PixelsPerUnit() const { return _layout.pixelsPerUnit; }
  const Vec4& Border() const { return _layout.border; }
  /// In units around the pivot, flat in z.
  Bounds LocalBounds() const;

 private:
  std::shared_ptr<Texture> _texture;
  SpriteLayout _layout;
  std::string _name;
};

}  // namespace cindervale::engine
