#include "engine/canvas/layout_pass.h"

#include <utility>

#include "engine/canvas/canvas_rect.h"
#include "engine/canvas/layout_rules.h"

namespace cindervale::engine {

void LayoutPass::Run(const CanvasRect& root) {
  root.Refresh();
  Visit(root.GetNode());
}

const Rect& LayoutPass::SettledRect(const CanvasRect& rect) { return rect._rect; }

void LayoutPass::Visit(Node& node) {
  const NodeParts* parts = PartsOf(node);
  CanvasRect* rect = parts ? parts->rect : nullptr;
  if (rect && rect->_laidOutStamp == node.SubtreeStamp()) return;
  // Noted first, so that what this visit itself changes is looked at again in the next.
  const std::uint64_t lastVisit = rect ? std::exchange(rect->_laidOutStamp, node.SubtreeStamp()) : 0;

  if (rect && !parts->rules.empty()) {
    for (LayoutRule* rule : std::vector(parts->rules)) rule->Apply();
  }
  for (int i = 0; i < node.ChildCount(); ++i) {
    Node& child = node.Child(i);
    if (!child.IsActiveSelf() || child.SubtreeStamp() <= lastVisit) continue;
    // Only a change of parent leaves a rectangle behind; everything else is applied as it is set.
    const NodeParts* inner = PartsOf(child);
    if (inner && child.ChangeStamp() > inner->rect->_laidOutStamp) inner->rect->Resolve(rect ? rect->_rect : Rect{});
    Visit(child);
  }
}

}  // namespace cindervale::engine
