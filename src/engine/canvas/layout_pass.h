#pragma once

#include "engine/core/geometry.h"

namespace cindervale::engine {

class CanvasRect;
class Node;

/// Brings the rectangles and layout rules of a canvas up to date, visiting only the active branches that changed.
/// After it, a walk over the canvas may read `SettledRect` in place of `CanvasRect::LocalRect`.
class LayoutPass {
 public:
  static void Run(const CanvasRect& root);
  static const Rect& SettledRect(const CanvasRect& rect);

 private:
  static void Visit(Node& node);
};

}  // namespace cindervale::engine
