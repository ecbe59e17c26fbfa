#pragma once

#include <optional>

#include "engine/canvas/node_parts.h"
#include "engine/core/geometry.h"

namespace cindervale::engine {

/// What the groups and clips around a node do to it.
struct Inherited {
  double alpha = 1;
  bool blocksHits = true;
  /// In screen pixels.
  std::optional<Rect> clip;

  /// Adds the effect of one more node on the way down.
  void Enter(const NodeParts& parts);
  /// The effect of all the node's ancestors.
  static Inherited Above(const Node& node);
};

/// Whether a walk over the layer around the node must leave it out.
bool StartsLayer(const NodeParts& parts);

}  // namespace cindervale::engine
