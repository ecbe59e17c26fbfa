#include "engine/render/view_volume.h"

#include <glm/common.hpp>

#include "engine/render/camera.h"
#include "engine/scene/node.h"

namespace cindervale::engine {
namespace {

/// Half the side of the map, per unit of shadow distance: enough for a portrait view.
constexpr double MapRadiusShare = 0.56;
/// Half its depth, in map radii.
constexpr double MapDepthShare = 2;
/// How high above the ground a caster may be, and how low a sun, for the shadow to be kept while its caster is unseen.
constexpr double CasterClearance = 0.5;
constexpr double LowestSun = 0.25;

}  // namespace

ViewVolume::ViewVolume(const Camera& camera)
    : position(camera.GetNode().Position()), rotation(camera.GetNode().Rotation()), forward(rotation * AxisForward) {
  const Vec2 half = camera.HalfExtents();
  _planes = {Vec4(rotation * Vec3{1, 0, half.x}, 0),
             Vec4(rotation * Vec3{-1, 0, half.x}, 0),
             Vec4(rotation * Vec3{0, 1, half.y - camera.lensShift}, 0),
             Vec4(rotation * Vec3{0, -1, half.y + camera.lensShift}, 0),
             Vec4(forward, -camera.nearClip),
             Vec4(-forward, camera.farClip)};
}

bool ViewVolume::Touches(const Bounds& world) const {
  const Vec3 center = world.Center() - position;
  const Vec3 extents = world.Extents();
  return std::ranges::all_of(_planes, [&](const Vec4& plane) {
    const Vec3 normal = plane;
    return glm::dot(center, normal) + glm::dot(extents, glm::abs(normal)) + plane.w >= 0;
  });
}

double ViewVolume::NearestDepthOf(const Bounds& world) const {
  return DepthOf(world.Center()) - glm::dot(world.Extents(), glm::abs(forward));
}

ShadowVolume::ShadowVolume(const ViewVolume& view, const Quat& sunRotation, double distance, int mapSize)
    : rays(sunRotation * AxisForward), distance(distance), texelSize(2 * MapRadiusShare * distance / mapSize) {
  const Quat toSun = Inverse(sunRotation);
  const Vec3 ahead = Normalized(Vec3{view.forward.x, 0, view.forward.z});

  // The map moves by whole texels, or the edges of shadows would crawl as the camera walks.
  const Vec3 center = glm::round(toSun * (view.position + ahead * (distance / 2)) / texelSize) * texelSize;
  const double radius = MapRadiusShare * distance;
  projection = Compose(Vec3{0}, NoRotation, 1.0 / Vec3{radius, radius, radius * MapDepthShare}) *
               Compose(toSun * view.position - center, toSun, Vec3{1});
}

Bounds ShadowVolume::Reach(const Bounds& caster) const {
  const Vec3 thrown = rays * ((caster.Size().y + CasterClearance) / std::max(-rays.y, LowestSun));
  Bounds reach = caster;
  reach.Include(Bounds{caster.min + thrown, caster.max + thrown});
  reach.min.y = caster.min.y - CasterClearance;
  return reach;
}

}  // namespace cindervale::engine
