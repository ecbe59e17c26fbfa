#include "world/effects/effect_motion.h"

#include "engine/core/random.h"

namespace cindervale::world {

Vec3 RandomDirection() {
  const double height = Random::Range(-1.0, 1.0);
  const double angle = Random::Range(0.0, 2 * Pi);
  const double radius = std::sqrt(1 - height * height);
  return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

Vec3 RandomInsideUnitSphere() {
  const Vec3 direction = RandomDirection();
  return direction * std::cbrt(Random::Range(0.0, 1.0));
}

Quat RandomRotation() {
  const Quat facing = LookRotation(RandomDirection());
  return facing * Euler(0, 0, Random::Range(0.0, 360.0));
}

}  // namespace cindervale::world
