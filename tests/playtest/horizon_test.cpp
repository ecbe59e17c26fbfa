/*
 * Looks from the main camera along the curved world and checks that the highest sight line to the
 * road passes above the tallest thing standing anywhere beyond it, up to the far clip.
 */
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "support/playtest_fixture.h"
#include "world/atmosphere/world_curve.h"
#include "world/scenery/stage1_environment_streamer.h"

namespace cindervale::world {
namespace {

constexpr double TallestTree = 4.1;
constexpr double TallestBoss = 5.3;
constexpr double NearestSpawn = 72;

using Horizon = test::PlaytestTest;

// Trees are planted at the road's far end, and crowds spawn from there to beyond the far clip.
TEST_F(Horizon, TheCrestHidesEverythingFromTheEndOfTheRoadOn) {
  Start();
  Play("wait 0.1");
  const Vec3 eye = Camera::Main()->GetNode().Position();
  const auto slopeTo = [&](double ahead, double height) {
    // Slopes show what hides what: from an eye at 5, a point 10 ahead that the curve puts at 2 has
    // slope -0.3, and anything farther with a lower slope lies behind it.
    return (WorldCurve::Apply({eye.x, height, eye.z + ahead}).y - eye.y) / ahead;
  };

  const auto& streamer = *Scene::Find<Stage1EnvironmentStreamer>();
  const int segments = streamer.GetNode().Find(SceneryLayout::SegmentsRootName)->ChildCount();
  // One segment and the margin behind are not counted on: 6 segments of 20 with a margin of 10
  // give 90.
  const double roadEnd = (segments - 1) * SceneryLayout::SegmentLength - streamer.Settings().behindMargin;
  double crest = -Infinity;
  for (double ahead = 1; ahead < roadEnd; ++ahead) crest = std::max(crest, slopeTo(ahead, 0));

  for (double ahead = roadEnd; ahead < Camera::Main()->farClip; ++ahead) {
    ASSERT_LT(slopeTo(ahead, ahead < NearestSpawn ? TallestTree : TallestBoss), crest) << ahead << " ahead";
  }
}

}  // namespace
}  // namespace cindervale::world
