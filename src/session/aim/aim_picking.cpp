/*
 * Turns a screen point into an enemy and a world point for manual aim. `FindManualAimEnemy` works
 * in pixels, measuring how far the finger is from each reachable body. `ResolveManualWorldPoint`
 * then casts a ray through the same point and takes the first surface that answers: the enemy's
 * plane, the ground, or a fixed distance in the sky. Both use the engagement window around the
 * player's depth, the first to skip enemies and the second to limit the result.
 */
#include "session/aim/aim_picking.h"

#include "engine/core/application.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "session/aim/engagement.h"
#include "session/core/session_state.h"
#include "session/core/stage_binding.h"
#include "world/atmosphere/world_curve.h"
#include "world/enemies/enemy_actor.h"

namespace cindervale::session {
namespace {

// The share of the screen height takes over above 1200 pixels: 1080 gives 21.6, so the minimum of
// 24 applies, while 2000 gives 40.
constexpr double ManualAimBodyHitPaddingScreenFraction = 0.02;
constexpr double ManualAimBodyHitPaddingMinPixels = 24;
/// The radius of a body without a picture, as a share of the height of its aim point.
constexpr double ManualAimBodyWidthFactor = 1;
constexpr double ManualAimSkyFallbackDistance = 40;
constexpr double GroundRayLength = 120;
/// A point nearer to the eye than this is no place to aim at.
constexpr double MinimumRayDistance = 0.1;
/// Bodies this equally far from the finger go by depth.
constexpr double TiePixels = 0.001;

// Clamping the point to the rectangle yields its nearest spot, so a point inside is at distance 0.
double DistanceToScreenRect(const Vec2& point, const Rect& rect) {
  return Length(point - glm::clamp(point, rect.min, rect.max));
}

double DistanceToScreenSegment(const Vec2& point, const Vec2& from, const Vec2& to) {
  const double lengthSquared = LengthSquared(to - from);
  // Ends that nearly coincide count as one point, which keeps the division below away from zero.
  if (lengthSquared < 0.0001) return Length(point - from);
  return Length(point - Lerp(from, to, glm::dot(point - from, to - from) / lengthSquared));
}

/// In pixels; `aim` is where the enemy's aim point shows.
double DistanceToBody(const Camera& camera, const EnemyActor& enemy, const Vec2& aim, const Vec2& point) {
  if (const auto body = enemy.TryGetVisualScreenBounds(&camera)) return DistanceToScreenRect(point, *body);

  const Vec3 projectedFoot = camera.WorldToScreen(WorldCurve::Apply(PositionOf(enemy)));
  // A foot behind the camera has no usable projection. Using the aim point instead makes `rise`
  // zero, and the result is the plain distance to the aim point.
  const Vec2 foot = projectedFoot.z > 0 ? Vec2(projectedFoot) : aim;
  const Vec2 rise = aim - foot;
  // The body is a capsule from the foot to as far above the aim point as the foot is below it.
  // With the foot at y 100 and the aim point at y 150, it spans 100 to 200 with a radius of 50, so
  // a finger 70 pixels beside the aim point is 20 away.
  return std::max(0.0, DistanceToScreenSegment(point, foot, aim + rise) - Length(rise) * ManualAimBodyWidthFactor);
}

std::optional<Vec3> IntersectPlane(const Ray& ray, const Vec3& pointOnPlane, const Vec3& normal) {
  const double slope = glm::dot(normal, ray.direction);
  // A ray parallel to the plane never meets it, and the division below would have no finite
  // result.
  if (Approximately(slope, 0)) return std::nullopt;

  const double distance = glm::dot(normal, pointOnPlane - ray.origin) / slope;
  return distance > MinimumRayDistance ? std::optional(ray.At(distance)) : std::nullopt;
}

Vec3 ClampManualAimPoint(const EngagementWindow& window, const Ray& ray, const Vec3& point) {
  if (window.Contains(point.z) || std::abs(ray.direction.z) < 0.0001) return point;

  // With the player at depth 100 the window runs from 99.5 to 111.75, so a ground hit at 130 moves
  // along the ray to depth 111.75. It keeps its place under the finger, which clamping z alone
  // would not do.
  const double depth = Clamp(point.z, window.Nearest(), window.Farthest());
  return IntersectPlane(ray, {0, 0, depth}, AxisForward).value_or(point);
}

}  // namespace

EnemyActor* FindManualAimEnemy(const SessionState& state, const Vec2& screenPoint) {
  const Camera& camera = *state.Stage.MainCamera;
  const EngagementWindow window{state.PlayerDepth()};

  EnemyActor* best = nullptr;
  // Starting from the padding makes it the limit: the first enemy accepted must be strictly nearer
  // than this.
  double bestDistance =
      std::max(ManualAimBodyHitPaddingMinPixels, Screen::Current().height * ManualAimBodyHitPaddingScreenFraction);
  double bestDepth = Infinity;
  for (const Handle<EnemyActor>& enemy : *state.Enemies) {
    if (!window.Reaches(enemy.Get())) continue;
    const Vec3 aim = camera.WorldToScreen(WorldCurve::Apply(enemy->AimPoint()));
    if (aim.z <= 0) continue;

    const double distance = DistanceToBody(camera, *enemy, Vec2(aim), screenPoint);
    // Several bodies under the finger all have distance 0, so the one nearest to the camera wins.
    const bool winsTie = best && std::abs(distance - bestDistance) <= TiePixels && aim.z < bestDepth;
    if (distance >= bestDistance && !winsTie) continue;
    best = enemy.Get();
    bestDistance = distance;
    bestDepth = aim.z;
  }
  return best;
}

Vec3 ResolveManualWorldPoint(const SessionState& state, const StageBinding& stage, const EnemyActor* enemy,
                             const Vec2& screenPoint) {
  const Ray ray = state.Stage.MainCamera->ScreenToRay(screenPoint);

  std::optional<Vec3> point;
  if (enemy) point = IntersectPlane(ray, enemy->AimPoint(), state.Stage.Player->Forward());
  if (!point) point = stage.TryRaycastWalkableGround(ray, GroundRayLength);
  return ClampManualAimPoint({state.PlayerDepth()}, ray, point.value_or(ray.At(ManualAimSkyFallbackDistance)));
}

}  // namespace cindervale::session
