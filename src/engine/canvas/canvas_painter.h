#pragma once

#include <cstdint>
#include <span>

#include "engine/canvas/canvas_mesh.h"
#include "engine/canvas/inherited.h"
#include "engine/render/canvas_batch.h"

namespace cindervale::engine {

class Canvas;

/// Keeps the triangles of one canvas layer. They are gathered again only when something in the layer has changed, and
/// then from the meshes that its graphics keep. Clipping is done here, so that it costs no draw call.
class CanvasPainter {
 public:
  /// The canvas must be laid out.
  void Paint(const Canvas& canvas, CanvasAtlas& atlas);

  const CanvasGeometry& Geometry() const { return _geometry; }
  /// The point of the world that the vertices are measured from. An overlay's is zero: its vertices are pixels.
  const Vec3& Origin() const { return _origin; }

 private:
  /// All that the triangles depend on.
  struct Key {
    std::uint64_t stamp = 0;
    Mat4 pose{1};
    double alpha = 0;
    int screenHeight = 0;
    int atlasGeneration = 0;

    bool operator==(const Key&) const = default;
  };

  struct Corner {
    Vec3 position;
    Vec2 uv;
  };

  void Visit(Node& node, Inherited inherited, bool isLayerRoot);
  const std::vector<CanvasQuad>& MeshOf(const NodeParts& parts) const;
  void AddGraphic(const NodeParts& parts, const Inherited& inherited);
  void AddClipped(std::span<const Corner, 4> corners, const Rect& clip, const CanvasVertex& look);
  void AddPolygon(std::span<const Corner> corners, CanvasVertex look);

  Key _key;
  CanvasGeometry _geometry;
  Vec3 _origin{};
  CanvasAtlas* _atlas = nullptr;
  bool _inWorld = false;
  double _pixelsPerUnit = 1;
};

}  // namespace cindervale::engine
