#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/render/texture.h"

namespace cindervale::engine {

struct Glyph;

/// The one texture that all canvases draw from, so that each is a single draw call. Sprites and glyphs are copied in
/// as they are first drawn; sprites at about the size they have on screen, which serves in place of mipmaps.
///
/// When it runs out of room it answers with a clear patch and notes the fact. `Clear` then makes room for what is
/// still being drawn.
class CanvasAtlas {
 public:
  static constexpr int Side = 2048;

  CanvasAtlas();

  const Texture& GetTexture() const { return _texture; }
  /// Coordinates of an earlier generation are void.
  int Generation() const { return _generation; }
  bool HasOverflowed() const { return _overflowed; }
  void Clear();
  /// Copies textures that were written since they came in.
  void RefreshChanged();

  const Rect& Solid() const { return _solid; }
  Rect Place(const std::shared_ptr<Texture>& source, const Vec2& screenSize);
  Rect Place(const Glyph& glyph);

 private:
  struct Shelf {
    int y;
    int height;
    int usedWidth;
  };

  struct Picture {
    std::weak_ptr<Texture> source;
    std::uint64_t revision;
    PixelRect area;
  };

  std::optional<PixelRect> Allocate(int width, int height);
  void Write(const PixelRect& area, std::span<const Color32> pixels);
  void Copy(const Texture& source, const PixelRect& area);
  Rect PlacePlain(Color32 color);

  Texture _texture{Side, Side};
  int _generation = 0;
  bool _overflowed = false;
  std::vector<Shelf> _shelves;
  Rect _solid;
  Rect _blank;
  /// By texture and by the power of two it is scaled by.
  std::map<std::pair<const Texture*, int>, Picture> _pictures;
  std::unordered_map<std::int64_t, Rect> _glyphs;
};

}  // namespace cindervale::engine
