/*
 * Gathers the fade, hit blocking and clip that a node's ancestors impose, recursing up to the root
 * and entering each parent on the way back down.
 */
#include "engine/canvas/inherited.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/fade_group.h"

namespace cindervale::engine {

void Inherited::Enter(const NodeParts& parts) {
  // Reset first, so that a clip on this same node still holds inside its new layer.
  if (StartsLayer(parts)) clip.reset();
  if (parts.group) {
    alpha *= parts.group->Alpha();
    blocksHits = blocksHits && parts.group->BlocksHits();
  }
  if (parts.clip) {
    const Rect box = parts.rect->ScreenRect();
    clip = clip ? clip->Intersection(box) : box;
  }
}

Inherited Inherited::Above(const Node& node) {
  Node* parent = node.Parent();
  if (!parent) return {};
  Inherited inherited = Above(*parent);
  if (const NodeParts* parts = PartsOf(*parent)) inherited.Enter(*parts);
  return inherited;
}

bool StartsLayer(const NodeParts& parts) { return parts.canvas && parts.canvas->OverridesSorting(); }

}  // namespace cindervale::engine
