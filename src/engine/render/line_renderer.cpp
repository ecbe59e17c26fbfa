/*
 * Rebuilds a camera-facing quad at every Submit, because its corners depend on where the camera
 * is. The mesh is made once and then only gets new vertices.
 */
#include "engine/render/line_renderer.h"

#include "engine/render/draw_list_builder.h"
#include "engine/render/mesh.h"
#include "engine/scene/node.h"

namespace cindervale::engine {

void LineRenderer::Submit(DrawListBuilder& builder) {
  const Vec3 along = end.position - start.position;
  const Vec3 sight = start.position - builder.View().position;
  // Square to both the line and the sight of its start, so the ribbon shows its broad side; a
  // width of 0.1 puts the corners 0.05 to either side.
  const Vec3 across = Normalized(glm::cross(sight, along));
  const auto corner = [&](const End& at, const Vec2& uv) {
    MeshVertex vertex = MeshVertex::At(along * uv.x + across * (at.width * (uv.y - 0.5)), -Normalized(sight), uv);
    vertex.color = Color32::From(at.color);
    return vertex;
  };

  if (!_ribbon) _ribbon = Mesh::Quad("Line", {});
  _ribbon->SetVertices(
      std::array{corner(start, {0, 0}), corner(start, {0, 1}), corner(end, {1, 1}), corner(end, {1, 0})});
  // The corners are relative to the start, so moving there is all the transform does.
  builder.Add(SurfaceOf(*_ribbon), Compose(start.position, NoRotation, Vec3{1}), _ribbon->LocalBounds());
}

Bounds LineRenderer::ContentBounds() const {
  Bounds bounds = Bounds::Around(GetNode().ToLocal(start.position), Vec3{start.width});
  bounds.Include(Bounds::Around(GetNode().ToLocal(end.position), Vec3{end.width}));
  return bounds;
}

}  // namespace cindervale::engine
