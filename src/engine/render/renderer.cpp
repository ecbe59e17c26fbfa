/*
 * Keeps an unordered list of the enabled renderers, which the frame walks to submit them. Each
 * renderer remembers its own place in the list, so it can leave without a search.
 */
#include "engine/render/renderer.h"

#include "engine/render/draw_list_builder.h"
#include "engine/scene/fields.h"

namespace cindervale::engine {
namespace {

std::vector<Renderer*> active;

}  // namespace

std::span<Renderer* const> Renderer::Active() { return active; }

Bounds Renderer::WorldBounds() const { return LocalBounds().Transformed(GetNode().LocalToWorld()); }

void Renderer::Describe(Fields& fields) {
  fields("material", _material)("sortingOrder", _sortingOrder);
  fields("castShadows", _shadows.cast)("receiveShadows", _shadows.receive);
}

void Renderer::OnEnable() {
  _activeIndex = active.size();
  active.push_back(this);
}

// The last renderer moves into the gap and is told its new index. If this one is the last, it only
// overwrites itself before the pop.
void Renderer::OnDisable() {
  active[_activeIndex] = active.back();
  active[_activeIndex]->_activeIndex = _activeIndex;
  active.pop_back();
}

// The surface points into this renderer, so it must not outlive it.
Surface Renderer::SurfaceOf(const Mesh& mesh) const {
  return {.mesh = &mesh,
          .material = _material.get(),
          .block = &_properties,
          .shadows = _shadows,
          .sortingOrder = _sortingOrder};
}

}  // namespace cindervale::engine
