#pragma once

#include <array>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"

namespace cindervale::engine {

class CanvasAtlas;
class Sprite;
struct Glyph;

/// Bottom left, top left, top right, bottom right.
using QuadCorners = std::array<Vec2, 4>;

inline QuadCorners CornersOf(const Rect& rect) {
  return {rect.min, Vec2(rect.min.x, rect.max.y), rect.max, Vec2(rect.max.x, rect.min.y)};
}

struct CanvasQuad {
  QuadCorners corners;
  /// In the atlas.
  Rect uv;
  Color color;
  /// For a glyph, the canvas units that its distance field spans from 0 to 1, and the value at the ink's edge.
  /// A picture has a span of 0.
  float fieldSpan = 0;
  float fieldEdge = 0;
  /// Lies under the letters, where it would darken them as they turn see-through. It fades ahead of them.
  bool isOutline = false;
};

/// What a graphic draws, in its node's own space and in order from back to front.
class CanvasMesh {
 public:
  /// A sprite's place in the atlas.
  struct Picture {
    Rect uv;

    /// The atlas coordinates of a part given in fractions of the sprite.
    Rect Part(const Rect& part) const { return {uv.min + uv.Size() * part.min, uv.min + uv.Size() * part.max}; }
  };

  CanvasMesh(CanvasAtlas& atlas, double pixelsPerUnit, std::vector<CanvasQuad>& quads)
      : _atlas(atlas), _pixelsPerUnit(pixelsPerUnit), _quads(quads) {}

  /// The sprite, ready to be drawn at about `size` canvas units. Null gives solid white.
  Picture Prepare(const Sprite* sprite, const Vec2& size);
  /// `uv` is a picture's, or a part of it.
  void AddQuad(const QuadCorners& corners, const Rect& uv, Color color) { _quads.push_back({corners, uv, color}); }
  /// `size` is the em, and `swell` how many ems the ink reaches beyond the glyph's outline.
  void AddGlyph(const Glyph& glyph, const Vec2& origin, double size, double swell, Color color);

  /// Screen pixels to a canvas unit, leaving aside the scale of nodes.
  double PixelsPerUnit() const { return _pixelsPerUnit; }
  std::vector<CanvasQuad>& Quads() { return _quads; }

 private:
  CanvasAtlas& _atlas;
  double _pixelsPerUnit;
  std::vector<CanvasQuad>& _quads;
};

}  // namespace cindervale::engine
