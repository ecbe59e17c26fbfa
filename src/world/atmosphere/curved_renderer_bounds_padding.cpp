/*
 * Raises a renderer's local bounds to a minimum height, both on enable and whenever a new minimum
 * is configured.
 */
#include "world/atmosphere/curved_renderer_bounds_padding.h"

#include "engine/render/renderer.h"
#include "engine/scene/fields.h"

namespace cindervale::world {

void CurvedRendererBoundsPadding::Configure(double verticalSize) {
  _minimumVerticalSize = std::max(verticalSize, 0.0);
  Pad();
}

void CurvedRendererBoundsPadding::Describe(Fields& fields) { fields("minimumVerticalSize", _minimumVerticalSize); }

void CurvedRendererBoundsPadding::Pad() {
  auto* renderer = GetNode().Get<Renderer>();
  if (!renderer) return;
  const Bounds bounds = renderer->LocalBounds();
  Vec3 size = bounds.Size();
  // Only y grows, about the same centre: with a minimum of 32, a height of 10 gains 11 each way
  // and 40 stays.
  size.y = std::max(size.y, _minimumVerticalSize);
  renderer->SetLocalBounds(Bounds::Around(bounds.Center(), size));
}

}  // namespace cindervale::world
