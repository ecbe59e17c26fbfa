/*
 * Reduces a renderer to the mesh, material and shadow use that instanced copies share, and draws
 * any number of copies in as few calls as the limit allows.
 */
#include "world/scenery/batch_look.h"

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

namespace cindervale::world {

BatchLook BatchLook::Of(const MeshRenderer& renderer) {
  return {renderer.GetMesh(), renderer.GetMaterial(), renderer.Shadows()};
}

int BatchLook::Draw(std::span<const Mat4> matrices) const {
  int draws = 0;
  for (; !matrices.empty(); ++draws) {
    // For 1200 matrices the calls take 511, 511 and 178, and the answer is 3. An empty span draws
    // nothing and answers 0.
    const std::size_t count = std::min(matrices.size(), MaxInstancesPerDraw);
    Rendering::DrawInstanced(mesh, material, matrices.first(count), shadows);
    matrices = matrices.subspan(count);
  }
  return draws;
}

bool IsPlainOpaqueMesh(const MeshRenderer& renderer) {
  const Material* material = renderer.GetMaterial().get();
  return renderer.GetMesh() && material && material->State().queue <= RenderQueue::LastOpaque &&
         renderer.Properties().IsEmpty() && renderer.SortingOrder() == 0;
}

}  // namespace cindervale::world
