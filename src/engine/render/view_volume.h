#pragma once

#include <array>

#include "engine/core/geometry.h"

namespace cindervale::engine {

class Camera;

/// What a camera can see in this frame.
struct ViewVolume {
  ViewVolume() = default;
  explicit ViewVolume(const Camera& camera);

  /// May say yes to a box just outside a corner.
  bool Touches(const Bounds& world) const;
  double DepthOf(const Vec3& point) const { return glm::dot(point - position, forward); }
  double NearestDepthOf(const Bounds& world) const;

  Vec3 position{};
  Quat rotation = NoRotation;
  Vec3 forward = AxisForward;

 private:
  /// Inward normals and offsets, around the camera.
  std::array<Vec4, 6> _planes{};
};

/// The part of the world that the sun's shadow map covers.
struct ShadowVolume {
  /// `sunRotation` points +z along the rays.
  ShadowVolume(const ViewVolume& view, const Quat& sunRotation, double distance, int mapSize);

  /// A box that holds the caster and the shadow it throws on the ground it stands on.
  Bounds Reach(const Bounds& caster) const;

  /// From the world around the camera to the map's clip space.
  Mat4 projection{1};
  Vec3 rays{};
  double distance = 0;
  double texelSize = 0;
};

}  // namespace cindervale::engine
