#include "ui/screen/hydration.h"

namespace cindervale::ui {

CanvasRect& Hydration::GetOrCreateRect(std::string_view name, Node& parent) {
  if (!_hydratingAuthoredHierarchy) return CanvasRect::Create(std::string(name), parent);

  for (const Node* child : parent.Children()) {
    // What was made a moment ago is not authored: a second request for its name wants a second node.
    if (child->Name() != name || _createdWhileHydrating.contains(child->Id())) continue;
    CanvasRect* rect = child->Get<CanvasRect>();
    if (rect && _claimedAuthoredObjects.insert(child->Id()).second) return *rect;
  }
  CanvasRect& rect = CanvasRect::Create(std::string(name), parent);
  _createdWhileHydrating.insert(rect.GetNode().Id());
  return rect;
}

bool Hydration::ShouldPreserveAuthoredValue(NodeRef node) const {
  return _hydratingAuthoredHierarchy && node && !_createdWhileHydrating.contains(node->Id());
}

}  // namespace cindervale::ui
