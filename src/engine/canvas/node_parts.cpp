#include "engine/canvas/node_parts.h"

#include <algorithm>
#include <typeinfo>

#include "engine/canvas/canvas.h"
#include "engine/canvas/clip_rect.h"
#include "engine/canvas/exact_component.h"
#include "engine/canvas/fade_group.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/layout_rules.h"
#include "engine/canvas/mesh_effects.h"

namespace cindervale::engine {
namespace {

/// Remembers the classes that are not a `T`: a node that moves is sorted again in every frame, and a cast is slow to
/// fail.
template <class T>
T* As(Component& component) {
  static std::vector<const std::type_info*> others;
  if (std::ranges::find(others, &typeid(component)) != others.end()) return nullptr;
  T* match = dynamic_cast<T*>(&component);
  if (!match) others.push_back(&typeid(component));
  return match;
}

CanvasRect* RectOf(const Node& node) {
  if (CanvasRect* rect = GetExact<CanvasRect>(node)) return rect;
  for (const auto& component : node.Components()) {
    if (const Widget* widget = As<Widget>(*component)) return &widget->GetRect();
  }
  return nullptr;
}

template <class T>
bool Take(Component& component, T*& slot) {
  T* match = As<T>(component);
  if (match) slot = match;
  return match != nullptr;
}

template <class T>
bool Take(Component& component, std::vector<T*>& list) {
  T* match = As<T>(component);
  if (match) list.push_back(match);
  return match != nullptr;
}

bool Sort(Component& component, NodeParts& parts) {
  return Take(component, parts.graphic) || Take(component, parts.group) || Take(component, parts.effects) ||
         Take(component, parts.clip) || Take(component, parts.canvas) || Take(component, parts.rules);
}

}  // namespace

const NodeParts* PartsOf(Node& node) {
  CanvasRect* rect = RectOf(node);
  if (!rect) return nullptr;

  NodeParts& parts = rect->_parts;
  if (std::exchange(rect->_partsStamp, node.ChangeStamp()) != node.ChangeStamp()) {
    // The lists keep their room: a node that moves comes here in every frame.
    parts = {.rect = rect, .effects = std::move(parts.effects), .rules = std::move(parts.rules)};
    parts.effects.clear();
    parts.rules.clear();
    for (const auto& component : node.Components()) {
      if (component.get() != rect && component->IsEnabled()) Sort(*component, parts);
    }
  }
  return &parts;
}

}  // namespace cindervale::engine
