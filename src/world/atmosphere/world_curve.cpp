/*
 * Works out on the CPU where the current bend puts points and boxes, by lowering each point along
 * the up axis.
 */
#include "world/atmosphere/world_curve.h"

#include <glm/common.hpp>

#include "engine/render/bend.h"
#include "engine/render/camera.h"

namespace cindervale::world {

double WorldCurve::VerticalOffset(const Vec3& positionWS) { return Bend::Current().Drop(positionWS); }

Vec3 WorldCurve::Apply(const Vec3& positionWS) { return positionWS - AxisUp * VerticalOffset(positionWS); }

std::optional<Rect> WorldCurve::ScreenBounds(const Camera& camera, const Bounds& box, const Mat4& toWorld) {
  // Starts inside out, so that the first corner sets both ends.
  Rect rect{Vec2(Infinity), Vec2(-Infinity)};
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 seen = camera.WorldToScreen(Apply(TransformPoint(toWorld, box.Corner(corner))));
    // Such a corner has no usable projection, so the whole box is given up.
    if (seen.z <= 0) return std::nullopt;
    rect = {glm::min(rect.min, Vec2(seen)), glm::max(rect.max, Vec2(seen))};
  }
  return rect;
}

}  // namespace cindervale::world
