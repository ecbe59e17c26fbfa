/*
 * Draws uniform directions, points and rotations from the caller's random source; points and
 * rotations both start from a random direction.
 */
#include "world/effects/effect_motion.h"

namespace cindervale::world {

Vec3 RandomDirection(RandomSource& random) {
  const double height = random.Range(-1.0, 1.0);
  const double angle = random.Range(0.0, 2 * Pi);
  const double radius = std::sqrt(1 - height * height);
  return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

Vec3 RandomInsideUnitSphere(RandomSource& random) {
  const Vec3 direction = RandomDirection(random);
  // The cube root keeps the density even: half the volume lies within radius 0.79, which is
  // cbrt(0.5).
  return direction * std::cbrt(random.Range(0.0, 1.0));
}

Quat RandomRotation(RandomSource& random) {
  const Quat facing = LookRotation(RandomDirection(random));
  return facing * Euler(0, 0, random.Range(0.0, 360.0));
}

}  // namespace cindervale::world
