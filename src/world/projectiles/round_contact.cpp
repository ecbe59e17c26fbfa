/*
 * Works out whether a round touches an enemy, and where, as a fraction of the swept segment.
 * ContactFraction serves both the single-enemy test and the search for the first one, so the two
 * agree. The blast test is separate but chooses between the same two models of a body.
 */
#include "world/projectiles/round_contact.h"

#include "world/enemies/enemy_actor.h"

namespace cindervale::world {
namespace {

/// The radii in the balance tables are measured from the middle of a body this thick, not from its surface.
constexpr double LegacyRegularBodyRadius = 0.85;
constexpr double MinimumVisualContactPadding = 0.05;

// Takes the smaller root of the quadratic for the point where the segment meets the ball. From x =
// -2 to 2 past a ball of radius 1 at the origin, a is 16, b is -8 and c is 3, which gives 0.25, or
// x = -1.
std::optional<double> SegmentSphereEntry(const Vec3& from, const Vec3& to, const Vec3& center, double radius) {
  const Vec3 offset = from - center;
  const double c = LengthSquared(offset) - radius * radius;
  // This comes before the check for a very short span, so a round that stands still inside the
  // ball still counts as touching.
  if (c <= 0) return 0;

  const Vec3 span = to - from;
  const double a = LengthSquared(span);
  const double b = glm::dot(offset, span);
  const double discriminant = b * b - a * c;
  if (a <= 0.000001 || discriminant < 0) return std::nullopt;

  const double t = (-b - std::sqrt(discriminant)) / a;
  return t >= 0 && t <= 1 ? std::optional(t) : std::nullopt;
}

std::optional<double> ContactFraction(const RoundSweep& sweep, const EnemyActor* enemy) {
  if (!enemy || !enemy->CanBeTargeted()) return std::nullopt;
  const double radius = std::max(sweep.contactRadius, MinimumVisualContactPadding);
  if (!enemy->HasVisualHitGeometry()) return SegmentSphereEntry(sweep.from, sweep.to, enemy->AimPoint(), radius);
  // A radius of 1.0 leaves 0.15 of padding around the visible body, and 0.9 or less leaves the
  // minimum of 0.05.
  const double padding = std::max(radius - LegacyRegularBodyRadius, MinimumVisualContactPadding);
  return enemy->TryGetVisualContact(sweep.from, sweep.to, padding);
}

}  // namespace

std::optional<Vec3> RoundSweep::ContactWith(const EnemyActor* enemy) const {
  const auto fraction = ContactFraction(*this, enemy);
  return fraction ? std::optional(Lerp(from, to, *fraction)) : std::nullopt;
}

std::optional<RoundContact> FirstContact(const RoundSweep& sweep, const EnemyList& enemies) {
  EnemyActor* first = nullptr;
  double earliest = Infinity;
  for (const Handle<EnemyActor>& enemy : enemies) {
    if (const auto fraction = ContactFraction(sweep, enemy.Get()); fraction && *fraction < earliest) {
      first = enemy.Get();
      earliest = *fraction;
    }
  }
  if (!first) return std::nullopt;
  return RoundContact{first, Lerp(sweep.from, sweep.to, earliest)};
}

bool IsInBlast(const EnemyActor* enemy, const Vec3& center, double radius) {
  if (!enemy || !enemy->CanBeTargeted()) return false;
  if (const auto distanceSquared = enemy->TryGetVisualDistanceSquared(center)) {
    // A blast radius of 0.85 or less gives a reach of 0, so it catches just a body at distance 0
    // from the centre.
    const double reach = std::max(radius - LegacyRegularBodyRadius, 0.0);
    return *distanceSquared <= reach * reach;
  }
  return LengthSquared(enemy->AimPoint() - center) <= radius * radius;
}

}  // namespace cindervale::world
