#pragma once

#include <vector>

namespace cindervale::engine {

class Canvas;
class CanvasRect;
class ClipRect;
class FadeGroup;
class Graphic;
class LayoutRule;
class MeshEffect;
class Node;

/// The enabled canvas components of one node, kept so that the walks of every frame need not search for them.
struct NodeParts {
  CanvasRect* rect = nullptr;
  Canvas* canvas = nullptr;
  FadeGroup* group = nullptr;
  ClipRect* clip = nullptr;
  Graphic* graphic = nullptr;
  std::vector<MeshEffect*> effects;
  std::vector<LayoutRule*> rules;
  /// An enabled click or drag handler is here: the node is a control that a finger can work.
  bool control = false;
};

/// Null for a node that is no part of a canvas's layout. Valid until the node's components change.
const NodeParts* PartsOf(Node& node);

}  // namespace cindervale::engine
