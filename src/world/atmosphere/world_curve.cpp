#include "world/atmosphere/world_curve.h"

#include "engine/render/bend.h"

namespace cindervale::world {

double WorldCurve::VerticalOffset(const Vec3& positionWS) { return Bend::Current().Drop(positionWS); }

Vec3 WorldCurve::Apply(const Vec3& positionWS) { return positionWS - AxisUp * VerticalOffset(positionWS); }

}  // namespace cindervale::world
