#pragma once

#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "session/layer.h"

// Where a wave's enemies stand. A point is (across the road, depth from the front of the wave).
namespace cindervale::session {

/// Whoever does not fit in the formation follows it in rows.
inline constexpr int MainCrowdTrailRowSize = 5;
inline constexpr double MainCrowdTrailRowDepth = 2.2;

/// How far apart the repeats of the formation stand: squeezed, within limits, so that the whole crowd fits.
double ResolveMainCrowdCycleDepth(int crowdCount);
Vec2 ResolveMainCrowdFormation(int index, double cycleDepth);
double MainCrowdRearDepth(int crowdCount, double cycleDepth);
/// How many fit in whole rows between `headDepth` and the deepest the crowd may reach.
int MainCrowdTrailCapacity(double headDepth);
/// The trail walks a little faster than the formation, and no two neighbours alike.
double ResolveMainCrowdTrailWalkInSpeedScale(int spawnIndex);

/// The random scatter of a formation row or a trail row along the road.
double RollMainCrowdDepthJitter();
/// A place in the plain, jittered grid of a wave that has no formation.
Vec2 RollGridPoint(int spawnIndex);

/// Scatters the points of one wave's formation without letting them crowd each other.
class FormationScatter {
 public:
  Vec2 ResolveMainCrowdOffset(const Vec2& anchor);

 private:
  struct Placed {
    Vec2 anchor;
    Vec2 offset;
  };

  double ClearanceAt(const Vec2& point) const;

  std::vector<Placed> _placed;
};

/// Draws up to `attempts` candidates and keeps the one with the most room, stopping at the first that has `enough`.
template <class Draw, class Clearance>
auto PickRoomiest(int attempts, double enough, Draw draw, Clearance clearanceOf) {
  decltype(draw()) best{};
  double bestClearance = -1;
  for (int attempt = 0; attempt < attempts && (attempt == 0 || bestClearance < enough); ++attempt) {
    const auto candidate = draw();
    const double clearance = clearanceOf(candidate);
    if (clearance <= bestClearance) continue;
    best = candidate;
    bestClearance = clearance;
  }
  return best;
}

}  // namespace cindervale::session
