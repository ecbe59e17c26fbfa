/*
 * Sorts a node's components by role into the `NodeParts` stored on its rectangle. `PartsOf` sorts
 * again only when the node's component stamp has moved, and otherwise returns the stored result.
 */
#include "engine/canvas/node_parts.h"

#include <utility>

#include "engine/canvas/canvas.h"
#include "engine/canvas/clip_rect.h"
#include "engine/canvas/exact_component.h"
#include "engine/canvas/fade_group.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/layout_rules.h"
#include "engine/canvas/mesh_effects.h"
#include "engine/canvas/pointer_events.h"

namespace cindervale::engine {
namespace {

CanvasRect* RectOf(const Node& node) {
  if (CanvasRect* rect = GetExact<CanvasRect>(node)) return rect;
  for (const auto& component : node.Components()) {
    if (const Widget* widget = dynamic_cast<Widget*>(component.get())) return &widget->GetRect();
  }
  return nullptr;
}

template <class T>
bool Take(Component& component, T*& slot) {
  T* match = dynamic_cast<T*>(&component);
  if (match) slot = match;
  return match != nullptr;
}

template <class T>
bool Take(Component& component, std::vector<T*>& list) {
  T* match = dynamic_cast<T*>(&component);
  if (match) list.push_back(match);
  return match != nullptr;
}

bool Sort(Component& component, NodeParts& parts) {
  // Stops at the first kind that matches, so a component fills one place. A later component of a
  // single-slot kind replaces an earlier one.
  return Take(component, parts.graphic) || Take(component, parts.group) || Take(component, parts.effects) ||
         Take(component, parts.clip) || Take(component, parts.canvas) || Take(component, parts.rules);
}

}  // namespace

const NodeParts* PartsOf(Node& node) {
  CanvasRect* rect = RectOf(node);
  if (!rect) return nullptr;

  NodeParts& parts = rect->_parts;
  // Stores the new stamp while comparing the old one, so the next call with the same components
  // skips the sorting.
  if (std::exchange(rect->_partsStamp, node.ComponentStamp()) != node.ComponentStamp()) {
    parts = {.rect = rect};
    for (const auto& component : node.Components()) {
      // Since disabled components are left out, the stamp must also move when one is switched on
      // or off.
      if (component.get() == rect || !component->IsEnabled()) continue;
      Sort(*component, parts);
      const Component* handler = component.get();
      parts.control =
          parts.control || dynamic_cast<const ClickHandler*>(handler) || dynamic_cast<const DragHandler*>(handler);
    }
  }
  return &parts;
}

}  // namespace cindervale::engine
