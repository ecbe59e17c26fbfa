/*
 * Draws a sprite by stretching one shared quad mesh over the sprite's local bounds, so no mesh is
 * built per sprite. Submit fills in the surface's texture and colour each time, so a change made
 * through the setters shows at the next submit.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/draw_list_builder.h"
#include "engine/render/mesh.h"
#include "engine/render/primitives.h"
#include "engine/render/sprite.h"
#include "engine/scene/fields.h"

namespace cindervale::engine {

void SpriteRenderer::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields("sprite", _sprite)("color", _color);
}

void SpriteRenderer::Submit(DrawListBuilder& builder) {
  if (!_sprite) return;
  const Mesh& quad = *PrimitiveMesh(Primitive::Quad);
  Surface surface = SurfaceOf(quad);
  if (!surface.material) surface.material = Resources::Load<Material>("Materials/Sprite").get();
  surface.mainTexture = _sprite->GetTexture().get();
  surface.instanceColor = _color;

  const Bounds area = _sprite->LocalBounds();
  // A sprite with bounds of size (2, 3, 0) gets the scale (2, 3, 1); a zero z scale would leave
  // the matrix without an inverse.
  const Mat4 quadToNode = Compose(area.Center(), NoRotation, area.Size() + AxisForward);
  builder.Add(surface, GetNode().LocalToWorld() * quadToNode, quad.LocalBounds());
}

Bounds SpriteRenderer::ContentBounds() const { return _sprite ? _sprite->LocalBounds() : Bounds{}; }

}  // namespace cindervale::engine
