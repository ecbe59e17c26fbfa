/*
 * Checks, frame by frame, how the curve and fog controller bends the world away from the camera
 * and what it publishes for shaders. The fixture owns one camera and one controller; a test
 * changes settings or camera state, calls Step() to run a frame, then reads the shader globals,
 * WorldCurve or the camera. Settings, camera state and globals persist between steps, so the order
 * of the calls within a test matters. The last test needs neither the camera nor the controller
 * and covers bounds padding and propeller spin.
 */
#include "world/atmosphere/world_curve.h"

#include "engine/render/bend.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/scene/node.h"
#include "support/engine_fixture.h"
#include "world/atmosphere/curved_renderer_bounds_padding.h"
#include "world/atmosphere/drone_propeller_spinner.h"
#include "world/atmosphere/mobile_curve_fog_controller.h"

namespace cindervale::test {
namespace {

using namespace world;

class WorldCurveTest : public EngineTest {
 protected:
  // Replaces the whole settings object, so fields left out of `settings` return to their defaults
  // rather than keeping the previous call's values.
  Vec3 AxisAfter(const CurveFogSettings& settings, const Quat& cameraRotation) {
    controller.SetSettings(settings);
    camera.GetNode().SetLocalRotation(cameraRotation);
    Step();
    return ShaderGlobals().GetVector(Bend::AxisId);
  }

  Camera& camera = Node::Create("Camera").Add<Camera>();
  MobileCurveFogController& controller = Node::Create("Stage").Add<MobileCurveFogController>();
};

TEST_F(WorldCurveTest, TheRoadDropsWithTheSquareOfTheDistanceFromTheLastCamera) {
  constexpr double Far = 1e6;
  camera.GetNode().SetLocalPosition({0, 2, Far});
  // No frame has run yet, so there is no camera position to measure from and the offset must be 0.
  EXPECT_EQ(WorldCurve::VerticalOffset({0, 0, 40}), 0);

  // The default rows fit drop = 0.0035 * (ahead - 3)², capped at 8: at 20 that is 0.0035 * 17² =
  // 1.0115, and at 51 the raw 8.064 becomes 8. The negative curvature shows the same cap upwards.
  // Curvature 9 with start -5 would far exceed 8 if taken literally, so a drop of 5 shows that the
  // inputs are limited too. An origin offset of 20 makes 40 ahead count as 20.
  const struct {
    CurveFogSettings settings;
    double ahead;
    double drop;
  } cases[] = {{{}, -50, 0},
               {{}, 3, 0},
               {{}, 20, 1.0115},
               {{}, 40, 4.7915},
               {{}, 51, 8},
               {{.curveEnabled = false}, 40, 0},
               {{.forwardCurvature = -0.0035}, 500, -8},
               {{.forwardCurvature = 9, .forwardCurveStart = -5}, 10, 5},
               {{.originOffset = {0, 0, 20}}, 40, 1.0115}};
  for (const auto& [settings, ahead, drop] : cases) {
    controller.SetSettings(settings);
    Step();
    EXPECT_NEAR(WorldCurve::Apply({4, 1, Far + ahead}).y, 1 - drop, 1e-9) << ahead;
  }
}

TEST_F(WorldCurveTest, TheAxisIsLevelAndFollowsTheCameraOnlyWhenAsked) {
  Node& source = Node::Create("Source");
  source.SetLocalRotation(Euler(30, -90, 0));

  EXPECT_LT(Length(AxisAfter({}, Euler(0, 90, 0)) - AxisForward), 1e-9);
  // The source is pitched by 30 degrees as well as turned, yet the expected axis is exactly level.
  EXPECT_LT(Length(AxisAfter({.curveDirectionSource = source}, NoRotation) + AxisRight), 1e-9);
  EXPECT_LT(Length(AxisAfter({.followCameraYaw = true}, Euler(40, 90, 0)) - AxisRight), 1e-9);
  // Looking straight down leaves no horizontal direction to follow, so the axis must fall back to
  // forward.
  EXPECT_EQ(AxisAfter({.followCameraYaw = true}, Euler(90, 90, 0)), AxisForward);
}

TEST_F(WorldCurveTest, NothingIsWrittenForAnotherCameraOrWhileDisabled) {
  controller.SetSettings({.targetCamera = Node::Create("Other").Add<Camera>()});
  Step();
  controller.SetSettings({});
  controller.SetEnabled(false);
  Step();
  // One check covers both steps, because a write by either would still be there.
  EXPECT_TRUE(ShaderGlobals().IsEmpty());
}

TEST_F(WorldCurveTest, AToolsCameraIsServedByItsKindAndKeepsItsBackground) {
  using enum CameraKind;
  Camera& other = Node::Create("Other").Add<Camera>();
  camera.clearMode = ClearMode::SolidColor;

  const struct {
    CameraKind kind;
    CurveFogSettings settings;
    bool served;
  } cases[] = {{SceneView, {.targetCamera = other}, true},
               {SceneView, {.affectSceneView = false}, false},
               {Reflection, {}, false},
               {Preview, {.ignoreUtilityCameras = false}, true},
               {Preview, {.targetCamera = other, .ignoreUtilityCameras = false}, false}};
  for (const auto& [kind, settings, served] : cases) {
    // Clears the axis left by the previous row; otherwise an unserved camera would still appear to
    // have received AxisForward.
    ShaderGlobals().SetVector(Bend::AxisId, Vec4(0));
    camera.kind = kind;
    EXPECT_EQ(AxisAfter(settings, NoRotation) == AxisForward, served) << static_cast<int>(kind);
    EXPECT_EQ(camera.background, Color::Black);
  }
}

TEST_F(WorldCurveTest, AnOverrideReplacesTheFogAndTheSolidBackgroundUntilItEnds) {
  const Color own = Color::Hex(0x123456), night = Color::Hex(0x000020);
  camera.background = own;
  controller.OverrideSkyAndFog({Color::Black, night, 30, 70, 0.5});
  Step();
  EXPECT_EQ(camera.background, own);
  EXPECT_EQ(ShaderGlobals().GetVector("_CVLFogParameters"), Vec4(30, 70, 0.5, 0));

  camera.clearMode = ClearMode::SolidColor;
  Step();
  // The second step matters: if the controller saved the background again each frame, it would now
  // hold `night` as the camera's own colour and could not give back `own` below.
  Step();
  EXPECT_EQ(camera.background, night);

  controller.SetEnabled(false);
  // Restoring happens inside SetEnabled, with no further step, and the fog globals return to the
  // settings at the same moment.
  EXPECT_EQ(camera.background, own);
  EXPECT_EQ(ShaderGlobals().GetColor("_CVLFogColor"), controller.Settings().fogColor);
  EXPECT_EQ(ShaderGlobals().GetVector("_CVLFogParameters"), Vec4(14, 38, 0.88, 0));
}

TEST_F(WorldCurveTest, PaddingOnlyHeightensBoundsAndAPropellerTurnsTwiceASecond) {
  Node& node = Node::Create("Propeller");
  const auto& renderer = node.Add<MeshRenderer>(PrimitiveMesh(Primitive::Quad));
  node.Add<CurvedRendererBoundsPadding>().Configure(-4);
  EXPECT_EQ(renderer.LocalBounds().Size(), Vec3(1, 32, 0));

  node.Add<DronePropellerSpinner>();
  Step(0.125);
  // Two turns a second for 0.125 s is a quarter turn, which takes forward to right.
  EXPECT_LT(Length(node.Forward() - AxisRight), 1e-9);
}

}  // namespace
}  // namespace cindervale::test
