#pragma once

#include <optional>

#include "engine/core/math.h"

namespace cindervale::engine {

struct Ray {
  Vec3 origin{};
  /// Of length 1.
  Vec3 direction = AxisForward;

  Vec3 At(double distance) const { return origin + direction * distance; }
};

/// An upright rectangle, with y growing upward.
struct Rect {
  Vec2 min{};
  Vec2 max{};

  static Rect FromSize(const Vec2& corner, const Vec2& size) { return {corner, corner + size}; }

  Vec2 Size() const { return max - min; }
  double Width() const { return max.x - min.x; }
  double Height() const { return max.y - min.y; }
  Vec2 Center() const { return (min + max) * 0.5; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(const Vec2& point) const {
    return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
  }
  Rect Intersection(const Rect& other) const;
  /// The smallest that holds both.
  Rect Including(const Rect& other) const;
  bool operator==(const Rect&) const = default;
};

/// A box along the axes.
struct Bounds {
  Vec3 min{};
  Vec3 max{};

  static Bounds Around(const Vec3& center, const Vec3& size) { return {center - size * 0.5, center + size * 0.5}; }

  Vec3 Center() const { return (min + max) * 0.5; }
  Vec3 Size() const { return max - min; }
  Vec3 Extents() const { return Size() * 0.5; }
  /// `index` runs from 0 to 7.
  Vec3 Corner(int index) const {
    return {index & 1 ? max.x : min.x, index & 2 ? max.y : min.y, index & 4 ? max.z : min.z};
  }

  void Include(const Vec3& point);
  void Include(const Bounds& other);
  Vec3 ClosestPoint(const Vec3& point) const;
  /// The smallest box that holds this one after the transform.
  Bounds Transformed(const Mat4& matrix) const;
  /// How far along the ray the box begins: 0 from inside, nothing for a miss.
  std::optional<double> Intersect(const Ray& ray) const;
};

}  // namespace cindervale::engine
