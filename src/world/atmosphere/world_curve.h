#pragma once

#include <optional>

#include "engine/core/geometry.h"
#include "engine/core/math.h"
#include "world/layer.h"

namespace cindervale::engine {
class Camera;
}  // namespace cindervale::engine

namespace cindervale::world {

/// Where the shaders draw a point of the bent road, going by the last camera that began to render.
class WorldCurve {
 public:
  /// How far the point is lowered.
  static double VerticalOffset(const Vec3& positionWS);
  static Vec3 Apply(const Vec3& positionWS);
  /// Where a box shows on screen after the bend, in pixels: around its eight corners, each taken to the world by
  /// `toWorld` and bent. Nothing when a corner is behind the camera.
  static std::optional<Rect> ScreenBounds(const Camera& camera, const Bounds& box, const Mat4& toWorld = Mat4(1));
};

}  // namespace cindervale::world
