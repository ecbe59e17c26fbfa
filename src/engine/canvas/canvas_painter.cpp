/*
 * Turns the nodes beneath a canvas into one list of vertices and triangle indices. `Paint`
 * compares a key with that of the last call and, if it differs, sets the atlas, scale and origin
 * that the other methods read, then starts `Visit` at the canvas's node. `Visit` goes down the
 * tree with the inherited alpha and clip, and `AddGraphic` places the quads that `MeshOf` keeps
 * for each graphic. These end in `AddPolygon`, on overlays by way of `AddClipped` where a clip
 * applies.
 */
#include "engine/canvas/canvas_painter.h"

#include <algorithm>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_atlas.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/layout_pass.h"
#include "engine/canvas/mesh_effects.h"
#include "engine/core/application.h"

namespace cindervale::engine {
namespace {

// Half a step of an 8-bit channel, about 0.002. Anything fainter is skipped.
constexpr float FaintestAlpha = 0.5f / 255;
/// The size of a world canvas on screen varies, so its sprites are prepared for a fairly close view.
constexpr double WorldUnitsPerScreenHeight = 1000;

/// The shader works in premultiplied colour. A tint above 1 must not make up for a low alpha.
Color32 Premultiplied(Color color) {
  // The trip through 8 bits clamps first: a red of 2 at alpha 0.5 becomes 1 and then about 0.5,
  // where multiplying at once would give 1.
  const Color clamped = Color32::From(color).ToColor();
  return Color32::From(clamped.ScaleRgb(clamped.a));
}

}  // namespace

void CanvasPainter::Paint(const Canvas& canvas, CanvasAtlas& atlas) {
  Node& node = canvas.GetNode();
  const Inherited inherited = Inherited::Above(node);
  const Key key{node.SubtreeStamp(), node.LocalToWorld(), inherited.alpha, Screen::Current().height,
                atlas.Generation()};
  // The new key is stored at once, so an unchanged layer costs one comparison and keeps its
  // triangles.
  if (std::exchange(_key, key) == key) return;

  _atlas = &atlas;
  _inWorld = canvas.Root().Space() == CanvasSpace::World;
  // On a screen 1920 pixels high, a world canvas counts 1.92 pixels to a unit.
  _pixelsPerUnit = _inWorld ? key.screenHeight / WorldUnitsPerScreenHeight : canvas.ScaleFactor();
  _origin = Vec3(0);
  _geometry.vertices.clear();
  _geometry.indices.clear();
  Visit(node, inherited, true);
  _geometry.MarkChanged();
}

// `inherited` is passed by value, so what one child adds to it does not reach its siblings.
void CanvasPainter::Visit(Node& node, Inherited inherited, bool isLayerRoot) {
  if (const NodeParts* parts = PartsOf(node)) {
    // A nested layer is left out with all beneath it, because its own painter draws it. The flag
    // lets the layer being painted past its own test.
    if (StartsLayer(*parts) && !isLayerRoot) return;
    inherited.Enter(*parts);
    if (inherited.alpha < FaintestAlpha) return;
    if (parts->graphic) AddGraphic(*parts, inherited);
  }
  for (Node* child : node.Children()) {
    if (child->IsActiveSelf()) Visit(*child, inherited, false);
  }
}

const std::vector<CanvasQuad>& CanvasPainter::MeshOf(const NodeParts& parts) const {
  Graphic& graphic = *parts.graphic;
  // The generation is in the key because the quads hold atlas coordinates, which a cleared atlas
  // makes void.
  const Graphic::MeshKey key{LayoutPass::SettledRect(*parts.rect), _pixelsPerUnit, _atlas->Generation(),
                             parts.effects.size()};
  if (std::exchange(graphic._meshKey, key) != key) {
    graphic._quads.clear();
    CanvasMesh mesh(*_atlas, _pixelsPerUnit, graphic._quads);
    graphic.BuildMesh(mesh);
    // Effects run after the graphic is built, and each works on the quads that those before it
    // left.
    for (const MeshEffect* effect : parts.effects) effect->Apply(mesh);
  }
  return graphic._quads;
}

void CanvasPainter::AddGraphic(const NodeParts& parts, const Inherited& inherited) {
  const Graphic& graphic = *parts.graphic;
  const Color tint = graphic.Tint().WithAlpha(graphic.Tint().a * static_cast<float>(inherited.alpha));
  // Tested before the mesh is fetched, so that an unseen graphic takes no room in the atlas.
  if (graphic.GetColor().a * tint.a < FaintestAlpha) return;

  const std::vector<CanvasQuad>& quads = MeshOf(parts);
  const Mat4& toWorld = graphic.GetNode().LocalToWorld();
  // The canvas stays behind as the player walks on, so floats are measured from its contents rather than from it.
  if (_inWorld && _geometry.vertices.empty()) _origin = Vec3(toWorld[3]);
  const Vec3 right(toWorld[0]);
  const Vec3 up(toWorld[1]);
  const Vec3 center = Vec3(toWorld[3]) - _origin;
  // The geometric mean of both axes: a node scaled by 2 and 8 counts as 4. The test below turns
  // away a scale of 0 and also one that is not a number.
  const auto scale = static_cast<float>(std::sqrt(Length(right) * Length(up)));
  if (!(scale > 0)) return;

  // The tint already holds the inherited alpha once, so outlines fade with its cube: at 0.5 the
  // letters keep 0.5 and the outline 0.125.
  const Color outlineTint = tint.WithAlpha(tint.a * static_cast<float>(inherited.alpha * inherited.alpha));
  for (const CanvasQuad& quad : quads) {
    CanvasVertex look;
    look.color = Premultiplied(quad.color * (quad.isOutline ? outlineTint : tint));
    if (look.color.a == 0) continue;
    look.params = {quad.fieldSpan * scale * static_cast<float>(_key.screenHeight) / 2, quad.fieldEdge};

    const QuadCorners uvs = CornersOf(quad.uv);
    std::array<Corner, 4> corners;
    for (std::size_t i = 0; i < corners.size(); ++i) {
      corners[i] = {center + right * quad.corners[i].x + up * quad.corners[i].y, uvs[i]};
    }
    // The clip is in screen pixels, as are an overlay's positions, but not those of a world
    // canvas.
    if (inherited.clip && !_inWorld) {
      AddClipped(corners, *inherited.clip, look);
    } else {
      AddPolygon(corners, look);
    }
  }
}

void CanvasPainter::AddClipped(std::span<const Corner, 4> corners, const Rect& clip, const CanvasVertex& look) {
  // Each of the four edges adds at most one corner to a convex quad, and at most doubles those of any other.
  std::array<Corner, 64> buffers[2];
  std::span<const Corner> polygon = corners;
  int spare = 0;
  for (int edge = 0; edge < 4; ++edge) {
    // Edges 0 and 1 are the lower bounds of x and y, and 2 and 3 the upper ones.
    const int axis = edge % 2;
    const auto depth = [&](const Corner& corner) {
      return edge < 2 ? corner.position[axis] - clip.min[axis] : clip.max[axis] - corner.position[axis];
    };
    const auto isInside = [&](const Corner& corner) { return depth(corner) >= 0; };
    if (std::ranges::all_of(polygon, isInside)) continue;

    // `polygon` may still view the buffer filled last, so the result goes into the other one.
    auto& kept = buffers[std::exchange(spare, 1 - spare)];
    std::size_t count = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
      const Corner& from = polygon[i];
      const Corner& to = polygon[(i + 1) % polygon.size()];
      if (isInside(from)) kept[count++] = from;
      if (isInside(from) == isInside(to)) continue;
      // The ends lie on different sides, so the divisor is not 0. Depths of 3 and -1 give 0.75,
      // and the same fraction moves the atlas coordinates, so that the picture is cut rather than
      // squeezed.
      const double t = depth(from) / (depth(from) - depth(to));
      kept[count++] = {Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t)};
    }
    if (count == 0) return;
    polygon = std::span(kept).first(count);
  }
  AddPolygon(polygon, look);
}

void CanvasPainter::AddPolygon(std::span<const Corner> corners, CanvasVertex look) {
  const auto first = static_cast<std::uint32_t>(_geometry.vertices.size());
  for (const auto& [position, uv] : corners) {
    look.position = {static_cast<float>(position.x), static_cast<float>(position.y),
                     _inWorld ? static_cast<float>(position.z) : 0};
    look.uv = {static_cast<float>(uv.x), static_cast<float>(uv.y)};
    _geometry.vertices.push_back(look);
  }
  // A fan around the first corner, which suits convex shapes: five corners give the triangles 0 1
  // 2, 0 2 3 and 0 3 4.
  for (std::uint32_t i = 2; i < corners.size(); ++i) {
    for (const std::uint32_t index : {first, first + i - 1, first + i}) _geometry.indices.push_back(index);
  }
}

}  // namespace cindervale::engine
