#pragma once

#include <optional>

#include "engine/core/geometry.h"
#include "engine/core/handle.h"
#include "world/layer.h"

namespace cindervale::engine {
class Camera;
class Node;
}  // namespace cindervale::engine

namespace cindervale::world {

/// A box that moves, turns and scales with a node. It may be flat. The queries take points of the unbent world.
struct HitBox {
  Handle<Node> node;
  Bounds local;

  /// How far along the segment, from 0 to 1, it enters the box grown by `padding` world units; 0 from inside.
  std::optional<double> FirstContact(const Vec3& from, const Vec3& to, double padding) const;
  double DistanceSquared(const Vec3& point) const;
  /// In pixels, after the bend. Nothing when a corner is behind the camera or the box shows as a mere line.
  std::optional<Rect> ScreenBounds(const Camera& camera) const;
};

/// A box on screen that aim can use: finite, and more than a hundredth of a pixel wide and tall.
std::optional<Rect> UsableScreenBounds(const Rect& rect);

}  // namespace cindervale::world
