#pragma once

#include <initializer_list>
#include <vector>

#include "engine/scene/node.h"
#include "widgets/layer.h"

namespace cindervale::ui {

/// Takes nodes that live elsewhere in the tree down with its own.
class RuntimeVisualCleanup final : public Component {
 public:
  void Track(std::initializer_list<Node*> nodes) { _owned.insert(_owned.end(), nodes.begin(), nodes.end()); }

 private:
  void OnDestroy() override {
    for (const Handle<Node>& node : _owned) {
      if (node) node->Destroy();
    }
  }

  std::vector<Handle<Node>> _owned;
};

}  // namespace cindervale::ui
