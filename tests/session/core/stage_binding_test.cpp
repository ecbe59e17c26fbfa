/*
 * Checks how the stage accepts scenery, falls back to a plain sky, and finds the ground of a
 * curved road. The refusal test adds one missing part at a time, so each attempt gets past the
 * former complaint and meets the next.
 */
#include "content/soft_launch_content.h"
#include "engine/core/errors.h"
#include "engine/render/bend.h"
#include "engine/render/render_settings.h"
#include "session/combat_fixture.h"
#include "world/atmosphere/world_curve.h"
#include "world/scenery/stage1_environment_streamer.h"

namespace cindervale::session {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;
using StageBindingTest = CombatTest;

TEST_F(StageBindingTest, ASceneWithoutUsableSceneryIsRefusedWithItsReason) {
  const auto bind = [this] { combat.stage.LoadAuthoredStageEnvironment(); };
  state.Stage.WorldRoot = Node::Create("World");
  EXPECT_THAT(bind, ThrowsMessage<InvalidOperationError>(HasSubstr("must contain an active")));

  Node& scenery = Node::Create("Scenery");
  scenery.Add<Stage1EnvironmentStreamer>();
  EXPECT_THAT(bind, ThrowsMessage<InvalidOperationError>(HasSubstr("must live under")));

  scenery.SetParent(state.Stage.WorldRoot.Get());
  EXPECT_THAT(bind, ThrowsMessage<InvalidOperationError>(HasSubstr("no authored ground segments")));
  EXPECT_THAT([this] { combat.stage.ApplyTheme(); }, ThrowsMessage<InvalidOperationError>(HasSubstr("skybox")));
}

TEST_F(StageBindingTest, WithoutSceneryTheStageIsAPlainSkyWithFog) {
  state.Progress().Stage = 2;
  combat.stage.ApplyTheme();

  EXPECT_EQ(state.Stage.MainCamera->clearMode, ClearMode::SolidColor);
  EXPECT_EQ(state.Stage.MainCamera->background, SoftLaunchContent::GetStage(2).Sky);
  EXPECT_TRUE(RenderSettings::Current().fog);
}

TEST_F(StageBindingTest, ARayMeetsTheGroundWhereTheBentRoadIsSeen) {
  ShaderGlobals().SetVector(Bend::AxisId, {0, 0, 1, 0});
  // The drop is 0.002 times the squared distance beyond 10, and at most 8. Depth 9 gives 0, depth
  // 30 gives 0.002 * 400 = 0.8, and depth 300 would give 168.2 but is held at 8.
  ShaderGlobals().SetVector(Bend::ParametersId, {0.002, 10, 8, 1});
  EXPECT_EQ(StageBinding::StageCurveDrop({0, 0, 9}), 0);
  EXPECT_NEAR(StageBinding::StageCurveDrop({0, 0, 30}), 0.8, 1e-9);
  EXPECT_EQ(StageBinding::StageCurveDrop({0, 0, 300}), 8);

  const Vec3 eye{0, PlayerHeight, 0};
  const Vec3 seen = WorldCurve::Apply({1, 0, 18});
  const Ray ray{eye, Normalized(seen - eye)};
  EXPECT_LT(Length(combat.stage.TryRaycastWalkableGround(ray, 120).value() - seen), 0.15);
  // The seen point is more than 18 away, beyond this ray's reach of 15. The level and upward rays
  // below miss because the road only ever drops.
  EXPECT_FALSE(combat.stage.TryRaycastWalkableGround(ray, 15));
  EXPECT_FALSE(combat.stage.TryRaycastWalkableGround({eye, AxisForward}, 120));
  EXPECT_FALSE(combat.stage.TryRaycastWalkableGround({eye, AxisUp}, 120));
}

}  // namespace
}  // namespace cindervale::session
