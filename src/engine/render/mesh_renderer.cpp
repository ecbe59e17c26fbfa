/*
 * Submits one mesh, placed by its node, as a single surface per call. The material and the
 * remaining shared state are left to `Renderer`.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/draw_list_builder.h"
#include "engine/render/mesh.h"
#include "engine/scene/fields.h"

namespace cindervale::engine {

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material) : _mesh(std::move(mesh)) {
  SetMaterial(std::move(material));
}

void MeshRenderer::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields("mesh", _mesh);
}

void MeshRenderer::Submit(DrawListBuilder& builder) {
  // Without a mesh nothing is added, so a default-constructed renderer can be submitted.
  if (_mesh) builder.Add(SurfaceOf(*_mesh), GetNode().LocalToWorld(), LocalBounds());
}

Bounds MeshRenderer::ContentBounds() const { return _mesh ? _mesh->LocalBounds() : Bounds{}; }

}  // namespace cindervale::engine
