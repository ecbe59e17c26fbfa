/*
 * Works out rectangles and boxes one axis at a time, from their least and greatest corners.
 */
#include "engine/core/geometry.h"

#include <glm/common.hpp>

namespace cindervale::engine {

// Rectangles that lie apart give a max below the min, which IsEmpty reports.
Rect Rect::Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }

Rect Rect::Including(const Rect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }

void Bounds::Include(const Vec3& point) { Include(Bounds{point, point}); }

void Bounds::Include(const Bounds& other) {
  min = glm::min(min, other.min);
  max = glm::max(max, other.max);
}

Vec3 Bounds::ClosestPoint(const Vec3& point) const { return glm::clamp(point, min, max); }

Bounds Bounds::Transformed(const Mat4& matrix) const {
  const Vec3 size = Size();
  // Absolute columns add up how far each edge reaches along the new axes, so a quarter turn swaps
  // two sizes.
  const Vec3 spread =
      glm::abs(Vec3(matrix[0])) * size.x + glm::abs(Vec3(matrix[1])) * size.y + glm::abs(Vec3(matrix[2])) * size.z;
  return Around(TransformPoint(matrix, Center()), spread);
}

std::optional<double> Bounds::Intersect(const Ray& ray) const {
  double enter = 0;
  double leave = Infinity;
  for (int axis = 0; axis < 3; ++axis) {
    // A ray parallel to these faces would divide by zero; it misses or leaves the range unchanged.
    if (ray.direction[axis] == 0) {
      if (ray.origin[axis] < min[axis] || ray.origin[axis] > max[axis]) return std::nullopt;
      continue;
    }
    const double a = (min[axis] - ray.origin[axis]) / ray.direction[axis];
    const double b = (max[axis] - ray.origin[axis]) / ray.direction[axis];
    enter = std::max(enter, std::min(a, b));
    leave = std::min(leave, std::max(a, b));
  }
  // A box behind the origin has leave below 0, so it misses.
  return enter <= leave ? std::optional(enter) : std::nullopt;
}

}  // namespace cindervale::engine
