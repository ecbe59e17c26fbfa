/*
 * Tests moving rounds and points against a box that turns and scales with a node, by taking them
 * into the node's space, and finds the box's rectangle on the screen. The methods use `node`
 * without testing it, so it must be alive.
 */
#include "world/enemies/hit_box.h"

#include <glm/common.hpp>

#include "engine/scene/node.h"
#include "world/atmosphere/world_curve.h"

namespace cindervale::world {
namespace {

constexpr double SmallestScale = 0.0001;
constexpr double SmallestScreenSize = 0.01;

bool SegmentBoxTouchesCube(const Vec3& from, const Vec3& to, const Vec3& center, double radius) {
  // On each axis the gap is how far the centre lies outside the segment's own box, negative when
  // inside. From x 0 to 4 with the centre at 6 it is 2, so a radius of 1 misses. A slanting
  // segment may pass here and still miss the box, which SegmentEntry settles.
  const Vec3 gap = glm::max(glm::min(from, to) - center, center - glm::max(from, to));
  return std::max({gap.x, gap.y, gap.z}) <= radius;
}

std::optional<double> SegmentEntry(const Vec3& from, const Vec3& to, const Bounds& box) {
  const double length = Length(to - from);
  // A segment of no length has no direction, so any unit vector serves; the length test below then
  // refuses every distance above 0.
  const std::optional<double> distance = box.Intersect({from, length > 0 ? (to - from) / length : AxisForward});
  if (!distance || *distance > length) return std::nullopt;
  return InverseLerp(0, length, *distance);
}

}  // namespace

std::optional<double> HitBox::FirstContact(const Vec3& from, const Vec3& to, double padding) const {
  padding = std::max(padding, 0.0);
  const Vec3 scale = glm::abs(node->WorldScale());

  // Most of a crowd is nowhere near a round, and is spared the trip into its own space.
  const double reach = padding + Length(local.Extents() * scale);
  if (!SegmentBoxTouchesCube(from, to, node->ToWorld(local.Center()), reach)) return std::nullopt;

  // Padding is in world units: 0.2 at a scale of 2 grows the local box by 0.1. The floor prevents
  // division by zero on a flattened axis.
  const Vec3 growth = padding / glm::max(scale, SmallestScale);
  // The fraction along the segment is the same in both spaces, so it needs no conversion back.
  return SegmentEntry(node->ToLocal(from), node->ToLocal(to), {local.min - growth, local.max + growth});
}

double HitBox::DistanceSquared(const Vec3& point) const {
  return LengthSquared(node->ToWorld(local.ClosestPoint(node->ToLocal(point))) - point);
}

std::optional<Rect> HitBox::ScreenBounds(const Camera& camera) const {
  const std::optional<Rect> rect = WorldCurve::ScreenBounds(camera, local, node->LocalToWorld());
  return rect ? UsableScreenBounds(*rect) : std::nullopt;
}

std::optional<Rect> UsableScreenBounds(const Rect& rect) {
  // A NaN or infinite size is refused, as is a negative one.
  const auto isUsable = [](double size) { return std::isfinite(size) && size > SmallestScreenSize; };
  return isUsable(rect.Width()) && isUsable(rect.Height()) ? std::optional(rect) : std::nullopt;
}

}  // namespace cindervale::world
