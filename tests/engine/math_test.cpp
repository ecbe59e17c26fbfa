#include <gtest/gtest.h>

#include "engine/core/curve.h"
#include "engine/core/geometry.h"

namespace cindervale::test {
namespace {

using namespace engine;

TEST(MathTest, RotationsFollowTheGamesConventions) {
  EXPECT_LT((Euler(30, 0, 0) * AxisForward).y, 0);
  EXPECT_GT((Euler(0, 30, 0) * AxisForward).x, 0);
  EXPECT_LT(AngleBetween(LookRotation(Euler(20, -50, 0) * AxisForward), Euler(20, -50, 0)), 1e-5);
  EXPECT_LT(Length(LookRotation(AxisUp) * AxisForward - AxisUp), 1e-9);
  EXPECT_LT(AngleBetween(RotateTowards(Euler(0, 350, 0), Euler(0, 40, 0), 20), Euler(0, 10, 0)), 1e-5);
  EXPECT_EQ(DeltaAngle(350, 10), 20);
}

TEST(MathTest, SmoothDampingKeepsToItsSpeedAndNeverOvershoots) {
  double value = 0;
  double velocity = 0;
  EXPECT_EQ(SmoothDamp(value, 10, velocity, 0.1, 5, 0), 0);
  for (int frame = 0; frame < 300; ++frame) {
    const double next = SmoothDamp(value, 10, velocity, 0.1, 5, 1.0 / 60);
    ASSERT_LE(next - value, 5.0 / 60);
    ASSERT_LE(next, 10);
    value = next;
  }
  EXPECT_NEAR(value, 10, 1e-6);
}

TEST(MathTest, RaysMeetBoxesAndCurvesPassThroughTheirKeys) {
  const Bounds box = Bounds::Around({0, 0, 5}, Vec3(2));
  EXPECT_EQ(box.Intersect({{0, 0, 0}, AxisForward}), 4);
  EXPECT_EQ(box.Intersect({{2, 0, 0}, AxisForward}), std::nullopt);
  EXPECT_EQ(box.Intersect({{0, 0, 7}, AxisForward}), std::nullopt);

  const Curve straight{{{1, 2, 2, 2}, {3, 6, 2, 2}}};
  EXPECT_DOUBLE_EQ(straight.Evaluate(1.5), 3);
  const Curve eased{{{0, 0}, {1, 1}}};
  EXPECT_DOUBLE_EQ(eased.Evaluate(0.25), 0.15625);
  EXPECT_EQ(straight.Evaluate(9), 6);
}

}  // namespace
}  // namespace cindervale::test
