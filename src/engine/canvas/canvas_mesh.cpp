#include "engine/canvas/canvas_mesh.h"

#include <algorithm>

#include "engine/canvas/canvas_atlas.h"
#include "engine/render/sprite.h"
#include "engine/text/font_face.h"

namespace cindervale::engine {
namespace {

/// Leaves a little of the field beyond the widest ink, for its edge to be smoothed in.
constexpr double WidestSwell = 0.85 * GlyphField::Spread;
/// The screen pixels kept around a glyph's ink. The rest of its field is cut away, to spare the rasteriser.
constexpr double FringePixels = 1.5;

}  // namespace

CanvasMesh::Picture CanvasMesh::Prepare(const Sprite* sprite, const Vec2& size) {
  return {sprite ? _atlas.Place(sprite->GetTexture(), size * _pixelsPerUnit) : _atlas.Solid()};
}

void CanvasMesh::AddGlyph(const Glyph& glyph, const Vec2& origin, double size, double swell, Color color) {
  if (!glyph.hasInk || !(size > 0)) return;
  const Rect& box = glyph.face->FieldOf(glyph).box;
  if (box.IsEmpty()) return;

  swell = Clamp(swell, -WidestSwell, WidestSwell);
  const Vec2 trim(Clamp(GlyphField::Spread - swell - FringePixels / (size * _pixelsPerUnit), 0, GlyphField::Spread));
  const Vec2 trimFraction = trim / box.Size();
  const double span = 2 * GlyphField::Spread;
  _quads.push_back({CornersOf({origin + (box.min + trim) * size, origin + (box.max - trim) * size}),
                    Picture{_atlas.Place(glyph)}.Part({trimFraction, 1.0 - trimFraction}), color,
                    static_cast<float>(span * size), static_cast<float>(0.5 - swell / span)});
}

}  // namespace cindervale::engine
