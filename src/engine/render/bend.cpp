/*
 * Works out how far the bend described by the shader globals lowers a point, and widens bounds to
 * match.
 */
#include "engine/render/bend.h"

#include <glm/common.hpp>

namespace cindervale::engine {
namespace {

// A squared length, so the limit is 0.001; an axis no longer than that gives a strength of 0.
constexpr double ShortestAxisSquared = 0.000001;

}  // namespace

Bend Bend::Current() {
  const ShaderValues& globals = ShaderGlobals();
  const Vec4 parameters = globals.GetVector(ParametersId);
  const Vec3 axis = globals.GetVector(AxisId);
  return {.origin = globals.GetVector(OriginId),
          .axis = axis,
          .curvature = parameters.x,
          .start = parameters.y,
          .maxDrop = std::max(parameters.z, 0.0),
          .strength = LengthSquared(axis) > ShortestAxisSquared ? Clamp01(parameters.w) : 0};
}

double Bend::Drop(const Vec3& point) const { return DropAt(glm::dot(point - origin, axis)); }

double Bend::DropAt(double distance) const {
  if (strength <= 0) return 0;
  // With curvature 0.01, start 10 and strength 1, distance 30 drops 0.01 * 20 * 20 = 4, if
  // `maxDrop` allows it.
  const double beyondStart = std::max(distance - start, 0.0);
  return strength * Clamp(curvature * beyondStart * beyondStart, -maxDrop, maxDrop);
}

Bounds Bend::Cover(const Bounds& bounds) const {
  // The largest distance along the axis within the box, where the drop is strongest.
  const double farthest = glm::dot(bounds.Center() - origin, axis) + glm::dot(bounds.Extents(), glm::abs(axis));
  const double drop = DropAt(farthest);
  // Only one side moves, as points before the start stay where they were.
  return {bounds.min - AxisUp * std::max(drop, 0.0), bounds.max - AxisUp * std::min(drop, 0.0)};
}

}  // namespace cindervale::engine
