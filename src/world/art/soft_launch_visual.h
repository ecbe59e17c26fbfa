#pragma once

#include <string>

#include "engine/core/color.h"
#include "world/art/art_references.h"

namespace cindervale::world {

/// Who lowers a thing along with the road: its shader, or nobody (it is in the hand, or code has bent its position).
enum class RoadBend : int { None, InShader };

/// Materials and meshes for whatever is built in code.
class SoftLaunchVisual {
 public:
  SoftLaunchVisual() = delete;

  /// A new matte material that glows with `emission` times its colour. It goes when its last user does.
  static MaterialRef CreateMaterial(Color color, double emission, RoadBend bend = RoadBend::None);

  /// A new node at the top of the scene whose renderer has no material yet: a flat-shaded ball, 1 across.
  /// A `squareness` below 1 squares its cross-section; `irregularity` wobbles it.
  static Node& CreateFacetedBlob(std::string name, int segments, int rings, double squareness, double irregularity);
  /// Likewise a cone, 1 across at y = 0 with its tip at y = 1.
  static Node& CreateCone(std::string name, int segments);
};

}  // namespace cindervale::world
