#pragma once

#include "engine/canvas/canvas_rect.h"
#include "ui/screen/layer.h"

namespace cindervale::ui {

/// A parameter that stands for a node: pass the node, any component on it, or a pointer or handle to either.
/// It may be empty; reaching into an empty one throws.
class NodeRef {
 public:
  NodeRef(Node& node) : _node(&node) {}
  NodeRef(Node* node) : _node(node) {}
  NodeRef(const Component& component) : _node(&component.GetNode()) {}
  NodeRef(const Component* component) : _node(component ? &component->GetNode() : nullptr) {}
  template <class T>
  NodeRef(const Handle<T>& handle) : NodeRef(handle.Get()) {}

  explicit operator bool() const { return _node != nullptr; }
  Node* Get() const { return _node; }
  Node* operator->() const { return &**this; }
  Node& operator*() const {
    if (!_node) ThrowEmptyHandle();
    return *_node;
  }
  /// Added if the node has none.
  CanvasRect& GetRect() const { return (**this).GetOrAdd<CanvasRect>(); }

 private:
  Node* _node;
};

}  // namespace cindervale::ui
