/*
 * Inserts shifted, tinted copies of a mesh's quads ahead of the originals, one set for each of the
 * subclass's `Directions`.
 */
#include "engine/canvas/mesh_effects.h"

#include "engine/canvas/graphic.h"
#include "engine/scene/fields.h"

namespace cindervale::engine {

void MeshEffect::Configure(Color color, const Vec2& distance) {
  _color = color;
  _distance = distance;
  if (Graphic* graphic = GetNode().Get<Graphic>()) graphic->MarkMeshChanged();
}

void MeshEffect::Apply(CanvasMesh& mesh) const {
  // Gathered apart, so that each direction copies only the original quads and the loop never runs
  // over a list that is growing.
  std::vector<CanvasQuad> copies;
  for (const Vec2& direction : Directions()) {
    for (CanvasQuad copy : mesh.Quads()) {
      for (Vec2& corner : copy.corners) corner += _distance * direction;
      // A tint of alpha 0.5 on a quad of alpha 0.5 gives 0.25.
      copy.color = _color.WithAlpha(_color.a * copy.color.a);
      copies.push_back(copy);
    }
  }
  mesh.Quads().insert(mesh.Quads().begin(), copies.begin(), copies.end());
}

void MeshEffect::Describe(Fields& fields) { fields("color", _color)("distance", _distance); }

std::span<const Vec2> ShadowEffect::Directions() const {
  static constexpr Vec2 Along[] = {{1, 1}};
  return Along;
}

std::span<const Vec2> OutlineEffect::Directions() const {
  static constexpr Vec2 Corners[] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
  return Corners;
}

}  // namespace cindervale::engine
