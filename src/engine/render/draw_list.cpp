/*
 * Counts the draw calls and triangles of a finished frame, with shadow casters included, so a mesh
 * that is seen and also casts counts twice.
 */
#include "engine/render/draw_list.h"

#include "engine/render/mesh.h"

namespace cindervale::engine {
namespace {

int Triangles(const MeshDraw& draw) { return draw.look.mesh->TriangleCount() * draw.instanceCount; }
int Triangles(const CanvasBatch& batch) { return batch.IndexCount() / 3; }

}  // namespace

DrawStats DrawList::Count() const {
  DrawStats stats;
  // Generic, so that std::visit and the plain overlay loop both reach the right Triangles
  // overload.
  const auto count = [&](const auto& draw) {
    ++stats.drawCalls;
    stats.triangles += Triangles(draw);
  };
  for (const SceneDraw& draw : shadowCasters) std::visit(count, draw);
  for (const SceneDraw& draw : scene) std::visit(count, draw);
  for (const CanvasBatch& batch : overlay) count(batch);
  return stats;
}

}  // namespace cindervale::engine
