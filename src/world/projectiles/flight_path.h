#pragma once

#include "engine/core/math.h"
#include "world/layer.h"

namespace cindervale::world {

/// Two straight legs. A path without a bend has its waypoint at its start.
struct FlightPath {
  Vec3 start{};
  Vec3 waypoint{};
  Vec3 target{};

  double TotalLength() const { return Length(waypoint - start) + Length(target - waypoint); }

  /// The point that share of the whole length along.
  Vec3 At(double t) const {
    constexpr double Negligible = 0.0001;
    const double first = Length(waypoint - start);
    const double second = Length(target - waypoint);
    if (first + second <= Negligible) return target;

    const double travelled = (first + second) * t;
    if (travelled <= first) return first <= Negligible ? waypoint : Lerp(start, waypoint, travelled / first);
    return second <= Negligible ? target : Lerp(waypoint, target, (travelled - first) / second);
  }
};

}  // namespace cindervale::world
