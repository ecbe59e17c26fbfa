#include "engine/render/draw_list.h"

#include "engine/core/errors.h"
#include "engine/io/resources.h"
#include "engine/render/bend.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/render/render_settings.h"
#include "engine/scene/node.h"
#include "support/engine_fixture.h"

namespace cindervale::test {
namespace {

using namespace engine;
using testing::ElementsAre;

/// Notes each draw as "<material>*<instances>".
struct RecordingDevice final : RenderDevice {
  static std::vector<std::string> Describe(const std::vector<DrawList::SceneDraw>& draws) {
    std::vector<std::string> lines;
    for (const auto& item : draws) {
      const auto* draw = std::get_if<MeshDraw>(&item);
      lines.push_back(draw ? draw->look.material->Name() + "*" + std::to_string(draw->instanceCount) : "canvas");
    }
    return lines;
  }

  int ShadowMapSize() const override { return 256; }
  void Draw(const DrawList& list) override {
    scene = Describe(list.scene);
    casters = Describe(list.shadowCasters);
  }

  std::vector<std::string> scene;
  std::vector<std::string> casters;
};

class DrawListTest : public EngineTest {
 protected:
  DrawListTest() { Rendering::SetDevice(&device); }

  static std::shared_ptr<Material> Make(std::string_view shader, std::string name) {
    return std::make_shared<Material>(Resources::Load<Shader>("Shaders/" + std::string(shader)), std::move(name));
  }

  MeshRenderer& Cube(const Vec3& position, std::shared_ptr<Material> material) {
    Node& node = Node::Create("Cube");
    node.SetLocalPosition(position);
    return node.Add<MeshRenderer>(cube, std::move(material));
  }

  RecordingDevice device;
  Camera& camera = Node::Create("Camera").Add<Camera>();
  std::shared_ptr<Mesh> cube = PrimitiveMesh(Primitive::Cube);
  std::shared_ptr<Material> solid = Make("Solid", "solid");
};

TEST_F(DrawListTest, RenderersShareADrawUnlessABlockOrTheMaterialForbidsIt) {
  Cube({0, 0, 5}, solid);
  Cube({0, 0, 6}, solid).Properties().SetColor("_BaseColor", Color::Black);
  Cube({0, 0, 7}, solid).Properties().SetFloat("_Bend", 0);
  Cube({0, 0, 8}, solid).SetEnabled(false);
  Cube({0, 0, 9}, solid).GetNode().Destroy();
  Step();
  Step();
  EXPECT_THAT(device.scene, ElementsAre("solid*2", "solid*1"));
  EXPECT_EQ(Rendering::LastStats().drawCalls, 2);
  EXPECT_EQ(Rendering::LastStats().triangles, 36);

  solid->SetInstanced(false);
  Step();
  EXPECT_EQ(device.scene.size(), 3);
}

TEST_F(DrawListTest, OpaqueGoesNearToFarThenTheSkyThenBlendedThingsByOrderAndFarToNear) {
  const auto glass = Make("Unlit", "glass"), smoke = Make("Unlit", "smoke");
  glass->State().depthSorted = smoke->State().depthSorted = true;
  RenderSettings::Current().skybox = Make("Sky", "sky");
  Cube({0, 0, 30}, Make("Unlit", "reticle")).SetSortingOrder(40);
  Cube({0, 0, 4}, glass);
  Cube({0, 0, 6}, smoke);
  Cube({0, 0, 8}, glass);
  Cube({0, 0, 20}, solid);
  Cube({0, 0, 10}, Make("Solid", "near"));
  CanvasGeometry geometry;
  geometry.indices.resize(6);
  const CanvasBatch batch{.shader = Shader::Error().get(), .geometry = &geometry};
  Rendering::CollectCanvases().Subscribe([&](CanvasQueue& queue) { queue.AddWorld(batch, {0, 0, 50}, 20); });

  Step();
  EXPECT_THAT(device.scene,
              ElementsAre("near*1", "solid*1", "sky*1", "glass*1", "smoke*1", "glass*1", "canvas", "reticle*1"));

  glass->State().depthSorted = smoke->State().depthSorted = false;
  Step();
  EXPECT_THAT(device.scene, ElementsAre("near*1", "solid*1", "sky*1", "glass*2", "smoke*1", "canvas", "reticle*1"));
}

TEST_F(DrawListTest, CullingKeepsWhatTheBendBringsIntoViewAndCastersWhoseShadowIsSeen) {
  Node& sun = Node::Create("Sun");
  sun.Add<Light>();
  sun.SetLocalRotation(Euler(20, 90, 0));
  Cube({0, 30, 45}, Make("Solid", "high"));
  Cube({-5.5, 0, 10}, Make("Solid", "sunward"));
  Cube({5.5, 0, 10}, Make("Solid", "leeward"));
  Cube({0, 0, -5}, Make("Solid", "behind"));
  Step();
  EXPECT_THAT(device.scene, ElementsAre());
  EXPECT_THAT(device.casters, ElementsAre("sunward*1"));

  ShaderGlobals().SetVector(Bend::AxisId, {0, 0, 1, 0});
  ShaderGlobals().SetVector(Bend::ParametersId, {0.0035, 3, 8, 1});
  Step();
  EXPECT_THAT(device.scene, ElementsAre("high*1"));
}

TEST_F(DrawListTest, AnInstancedDrawLastsOneFrameAndIsCulledCopyByCopy) {
  std::vector<Mat4> matrices(1100, Compose({0, 0, 10}, NoRotation, Vec3{1}));
  matrices[0] = Compose({0, 0, -10}, NoRotation, Vec3{1});
  Rendering::DrawInstanced(cube, Make("Solid", "dropped"), matrices);
  Step();
  EXPECT_THAT(device.scene, ElementsAre("dropped*1099"));
  Step();
  EXPECT_THAT(device.scene, ElementsAre());

  solid->SetInstanced(false);
  EXPECT_THROW(Rendering::DrawInstanced(cube, solid, matrices), InvalidOperationError);
  EXPECT_THROW(Rendering::DrawInstanced(nullptr, solid, matrices), ArgumentError);
}

TEST_F(DrawListTest, WithoutADeviceOnlyTheCameraEventIsRaised) {
  int cameras = 0, canvases = 0;
  Rendering::BeginCamera().Subscribe([&](Camera&) { ++cameras; });
  Rendering::CollectCanvases().Subscribe([&](CanvasQueue&) { ++canvases; });
  Rendering::SetDevice(nullptr);
  Step();
  EXPECT_EQ(cameras, 1);
  EXPECT_EQ(canvases, 0);
}

TEST_F(DrawListTest, TheCamerasProjectionsAgreeWithEachOther) {
  camera.fieldOfView = 90;
  camera.GetNode().SetLocalPosition({0, 2, 1e6});
  camera.GetNode().SetLocalRotation(Euler(0, 90, 0));
  const Vec3 topRight{10, 12, 1e6 - 5.625};

  EXPECT_LT(Length(camera.WorldToScreen(topRight) - Vec3{540, 960, 10}), 1e-6);
  EXPECT_LT(Length(camera.ViewportToWorld({1, 1, 10}) - topRight), 1e-6);
  const Ray ray = camera.ScreenToRay({540, 960});
  EXPECT_LT(Length(ray.At(Length(topRight - ray.origin)) - topRight), 1e-6);
  EXPECT_LT(camera.WorldToViewport({-3, 2, 1e6}).z, 0);

  camera.narrowestAspect = 9.0 / 16;
  Screen::Current().height = 1200;
  EXPECT_NEAR(camera.WorldToViewport(topRight).x, 1, 1e-9);
}

TEST_F(DrawListTest, AShiftedLensMovesPickingDrawingAndCullingAlike) {
  camera.fieldOfView = 90;
  camera.lensShift = -0.5;
  const Vec3 bottom{0, -15, 10};
  EXPECT_NEAR(camera.WorldToViewport(bottom).y, 0, 1e-9);
  EXPECT_LT(Length(camera.ViewportToWorld({0.5, 0, 10}) - bottom), 1e-9);
  const Vec4 clip = camera.RelativeViewProjection() * Vec4(bottom, 1);
  EXPECT_NEAR(clip.y / clip.w, -1, 1e-9);

  Cube({0, -14, 10}, Make("Solid", "low"));
  Cube({0, 8, 10}, Make("Solid", "high"));
  Step();
  EXPECT_THAT(device.scene, ElementsAre("low*1"));
}

}  // namespace
}  // namespace cindervale::test
