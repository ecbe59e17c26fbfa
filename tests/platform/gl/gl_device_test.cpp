/*
 * Draws small scenes through the GL device and checks pixels, draw-call counts and logged errors.
 * A test places nodes at offsets from the camera, takes a picture with Shot() and looks up the
 * same offsets through Seen(), so scene and probe stay in step wherever the camera stands.
 * UseDevice() swaps the device while the scene stays, which lets one scene be drawn at two
 * qualities. Scene objects, shader globals and render settings have to be set before the Shot()
 * that is to show them. The last test feeds frame times to FrameBudget and draws nothing.
 */
#include "engine/io/resources.h"
#include "engine/render/bend.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/primitives.h"
#include "engine/render/render_settings.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "platform/gl/gl_object.h"
#include "support/drawing_fixture.h"

namespace cindervale::test {
namespace {

using namespace platform;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr Color32 Black{0, 0, 0}, White{255, 255, 255}, Red{255, 0, 0}, Green{0, 255, 0}, Blue{0, 0, 255};
// One sample per pixel leaves edges unblended, so that colours can be compared exactly.
constexpr GlQuality PlainQuality{.samples = 1, .shadowMapSize = 1024, .richShading = false};

/// The camera stands a million units down the road, where a float is good to a sixteenth of a unit.
class GlDeviceTest : public DrawingTest {
 protected:
  // 0.03 is under half of that sixteenth, so a float would round this z to 1000000. Drawing has to
  // take the eye off in double first, or shapes drift away from their probes.
  static constexpr Vec3 Eye{0, 0, 1e6 + 0.03};

  GlDeviceTest() {
    UseDevice(PlainQuality);
    camera.GetNode().SetLocalPosition(Eye);
  }

  static std::shared_ptr<Material> Make(std::string_view shader) {
    return std::make_shared<Material>(Resources::Load<Shader>("Shaders/" + std::string(shader)));
  }

  /// Red, green along the top; blue, clear along the bottom.
  static std::shared_ptr<Texture> FourCells() {
    auto texture = std::make_shared<Texture>(2, 2, Sampling{TextureFilter::Point});
    // Rows go in from the bottom up. The clear cell is white with alpha 0, so it would show if
    // alpha were ignored.
    texture->SetPixels(std::array{Blue, Color32{255, 255, 255, 0}, Red, Green});
    return texture;
  }

  static Node& Place(const Vec3& fromEye) {
    Node& node = Node::Create("Thing");
    node.SetLocalPosition(Eye + fromEye);
    return node;
  }

  static MeshRenderer& Place(const Vec3& fromEye, Primitive shape, std::shared_ptr<Material> material) {
    return Place(fromEye).Add<MeshRenderer>(PrimitiveMesh(shape), std::move(material));
  }

  // Cuts the fraction off the projected point, so x 145.4 reads column 145. Probes should lie well
  // inside a shape, not on its edge.
  Color32 Seen(const Picture& picture, const Vec3& fromEye) const {
    const Vec3 pixel = camera.WorldToScreen(Eye + fromEye);
    return picture.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
  }

  // Made before the constructor's body runs, which already moves its node.
  Camera& camera = Node::Create("Camera").Add<Camera>();
};

// The probes lie around (90, 160), the middle of the picture: at depth 10 an offset of 2 is 55
// pixels across and 3 is 83 up.
TEST_F(GlDeviceTest, RightIsRightUpIsUpAndOnlyClockwiseFacesShowEvenWhenMirrored) {
  const auto glow = Make("Glow");
  Place({2, 3, 10}, Primitive::Quad, glow);
  Place({-2, 3, 10}, Primitive::Quad, glow).GetNode().SetLocalRotation(Euler(0, 180, 0));
  // A scale of -1 reverses the winding of the triangles although the quad still faces the camera.
  // Without allowing for that, the device would cull it like the one turned by 180 degrees.
  Place({-2, -3, 10}, Primitive::Quad, glow).GetNode().SetLocalScale({-1, 1, 1});

  const Picture picture = Shot();
  EXPECT_EQ(picture.At(145, 243), White);
  EXPECT_EQ(picture.At(35, 243), Black);
  EXPECT_EQ(picture.At(35, 77), White);
  EXPECT_EQ(picture.At(145, 77), Black);
}

TEST_F(GlDeviceTest, InstancedDrawsLookLikeRenderersDrawnOneByOne) {
  const auto solid = Make("Solid");
  std::vector<Mat4> matrices;
  std::vector<Renderer*> renderers;
  for (int i = 0; i < 6; ++i) {
    renderers.push_back(&Place({0.4 * i - 1, i - 2.5, 8 + i}, Primitive::Capsule, solid));
    renderers.back()->GetNode().SetLocalRotation(Euler(20 * i, 35 * i, 0));
    // Taken after the rotation is set, since the instanced draw gets its transforms from here
    // alone.
    matrices.push_back(renderers.back()->GetNode().LocalToWorld());
  }
  solid->SetInstanced(false);
  const Picture oneByOne = Shot();
  EXPECT_EQ(Rendering::LastStats().drawCalls, 6);
  // Two empty pictures would be equal too; this shows that the capsules are there.
  EXPECT_NE(Seen(oneByOne, {-1, -2.5, 8}), Black);

  solid->SetInstanced(true);
  for (Renderer* renderer : renderers) renderer->SetEnabled(false);
  Rendering::DrawInstanced(PrimitiveMesh(Primitive::Capsule), solid, matrices);
  EXPECT_TRUE(Shot().pixels == oneByOne.pixels);
  EXPECT_EQ(Rendering::LastStats().drawCalls, 1);
}

TEST_F(GlDeviceTest, TheShadersBendLandsWhereTheCpusDoes) {
  ShaderGlobals().SetVector(Bend::OriginId, Vec4(Eye + Vec3{0, 0, -1}, 1));
  // The axis has unit length, as 0.0784 + 0.9216 = 1, and lies at a slant to the view.
  ShaderGlobals().SetVector(Bend::AxisId, {0.28, 0, 0.96, 0});
  Node& marker = Place({}, Primitive::Quad, Make("Glow")).GetNode();

  for (const Vec4 parameters : {Vec4{0.0035, 3, 8, 1}, Vec4{-0.01, 0, 6, 0.5}}) {
    ShaderGlobals().SetVector(Bend::ParametersId, parameters);
    for (const double depth : {1.0, 20.0, 40.0, 70.0}) {
      // The four depths lie on one ray from the eye, so without a bend the marker would stay on
      // the same pixel. Scaling it by depth keeps its size on the screen.
      const Vec3 point = Eye + Vec3{0.1, -0.1, 1} * depth;
      marker.SetLocalPosition(point);
      marker.SetLocalScale(depth / 25);
      const Picture picture = Shot();

      Vec3 sum{0};
      for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
          // z counts the white pixels while x and y add up their centres, so sum / sum.z is the
          // middle of the marker. If none is white, the result is NaN and the comparison below
          // fails.
          if (picture.At(x, y) == White) sum += Vec3{x + 0.5, y + 0.5, 1};
        }
      }
      const Vec2 expected = camera.WorldToScreen(point - AxisUp * Bend::Current().Drop(point));
      EXPECT_LT(Length(Vec2(sum) / sum.z - expected), 0.75) << "depth " << depth << ", curvature " << parameters.x;
    }
  }
}

TEST_F(GlDeviceTest, ACasterThrowsATintedShadowAwayFromTheSunAtEveryQuality) {
  Node& sun = Node::Create("Sun");
  sun.Add<Light>();
  // The light slants 60 degrees down towards +x. The cube's centre is 2 above the ground, so its
  // shadow is centred 2 / tan 60° = 1.15 to the side, where the probe looks.
  sun.SetLocalRotation(Euler(60, 90, 0));
  Node& ground = Place({0, -3, 10}, Primitive::Quad, Make("Ground")).GetNode();
  ground.SetLocalRotation(Euler(90, 0, 0));
  ground.SetLocalScale(16);
  Renderer& caster = Place({0, -1, 8}, Primitive::Cube, Make("Scenery"));

  for (const GlQuality& quality : {PlainQuality, GlQuality{}}) {
    UseDevice(quality);
    // Goes back to the defaults, which cast, since the previous pass ended with casting off.
    caster.SetShadows({});
    const Picture picture = Shot();
    Keep(picture, quality.richShading ? "shadow-rich" : "shadow-plain");
    const Color32 shaded = Seen(picture, {1.15, -3, 8}), lit = Seen(picture, {-1.15, -3, 8});
    EXPECT_GT(lit.r, 250);
    EXPECT_LT(shaded.r, 200);
    EXPECT_GT(shaded.b, shaded.r);

    caster.SetShadows({.cast = false});
    EXPECT_EQ(Seen(Shot(), {1.15, -3, 8}), lit);
  }
}

TEST_F(GlDeviceTest, FullFogMeetsTheSkyAtTheHorizon) {
  RenderSettings::Current().skybox = Make("Sky");
  ShaderGlobals().SetVector(Bend::OriginId, Vec4(Eye, 1));
  ShaderGlobals().SetVector(Bend::AxisId, {0, 0, 1, 0});
  ShaderGlobals().SetVector("_CVLFogParameters", {10, 30, 1, 0});
  ShaderGlobals().SetColor("_CVLFogColor", Red.ToColor());
  ShaderGlobals().SetColor("_CVLSkyTopColor", Blue.ToColor());
  Place({0, 10, 40}, Primitive::Cube, Make("Scenery"));

  const Picture picture = Shot();
  Keep(picture, "fog");
  EXPECT_EQ(Seen(picture, {0, 10, 40}), Red);
  // The cube is 10 up, so this pixel is the sky's own. It has to match the fogged cube exactly, or
  // a seam would show.
  EXPECT_EQ(Seen(picture, {0, -1, 40}), Red);
  EXPECT_GT(picture.At(0, picture.height - 1).b, 180);

  // The fog of the render settings wins over the fog globals written above.
  RenderSettings::Current().fog = LinearFog{Green.ToColor(), 5, 20};
  EXPECT_EQ(Seen(Shot(), {0, 10, 40}), Green);
}

TEST_F(GlDeviceTest, MonstersAndFlipbooksDifferByPropertyBlockWithinOneDrawEach) {
  const auto monster = Make("Monster"), flipbook = Make("Unlit");
  monster->SetMainTexture(FourCells());
  monster->SetColor("_FlashColor", Color::White);
  monster->SetFloat("_FlashCover", 2);
  flipbook->SetMainTexture(FourCells());
  flipbook->SetColor("_Grid", {2, 2});
  Place({-1.5, 2, 8}, Primitive::Quad, monster);
  // What differs goes into property blocks and not into the shared material, so six quads take two
  // draws.
  Place({0, 2, 8}, Primitive::Quad, monster).Properties().SetFloat("_FlashAmount", 1);
  Place({1.5, 2, 8}, Primitive::Quad, monster).Properties().SetColor("_InstanceColor", Color::White.WithAlpha(0));
  for (int frame = 0; frame < 3; ++frame) {
    Place({1.5 * frame - 1.5, 0, 8}, Primitive::Quad, flipbook).Properties().SetFloat("_FrameIndex", frame);
  }

  const Picture picture = Shot();
  EXPECT_EQ(Rendering::LastStats().drawCalls, 2);
  // A quad is one unit wide, so 0.25 off its centre is the middle of a cell. Black is the
  // background, seen through the clear cell and through the monster with alpha 0. Frames 0, 1 and
  // 2 read the cells from the top left: red, green, blue.
  const std::pair<Vec2, Color32> expected[] = {{{-1.75, 2.25}, Red},  {{-1.25, 1.75}, Black}, {{-0.25, 2.25}, White},
                                               {{1.25, 2.25}, Black}, {{-1.5, 0}, Red},       {{0, 0}, Green},
                                               {{1.5, 0}, Blue}};
  for (const auto& [at, color] : expected) EXPECT_EQ(Seen(picture, {at, 8}), color) << at.x << ", " << at.y;
}

TEST_F(GlDeviceTest, SpritesParticlesAndLinesAreDrawnInTheirColours) {
  const auto texture = FourCells();
  auto& sprite = Place({0, 2, 8}).Add<SpriteRenderer>();
  sprite.SetSprite(std::make_shared<Sprite>(texture, SpriteLayout{{0, 0}, 1}));
  sprite.SetColor(Color::White.WithAlpha(0.2f));

  Node& emitter = Place({0, 0, 8});
  emitter.Add<ParticleRenderer>().SetMaterial(Make("Unlit"));
  auto& particles = emitter.Add<ParticleSystem>();
  particles.settings = {.burst = 1, .color = Green.ToColor()};
  particles.Play();

  auto& line = Node::Create("Line").Add<LineRenderer>();
  line.SetMaterial(Make("Glow"));
  line.start = {Eye + Vec3{-2, -3, 8}, 0.4, Red.ToColor()};
  line.end = {Eye + Vec3{2, -2, 8}, 0.4, Red.ToColor()};

  const Picture picture = Shot();
  // The sprite reaches right and up from its node, one unit per cell. Alpha 0.2 over black gives
  // 0.2 * 255 = 51.
  EXPECT_EQ(Seen(picture, {0.5, 2.5, 8}), (Color32{0, 0, 51}));
  EXPECT_EQ(Seen(picture, {1.5, 2.5, 8}), Black);
  EXPECT_EQ(Seen(picture, {0, 0, 8}), Green);
  EXPECT_EQ(Seen(picture, {0, -2.5, 8}), Red);

  // The first picture has already used the texture, so the write must reach the GPU's copy too. It
  // turns the clear lower right cell opaque red.
  texture->Write({1, 0, 1, 1}, std::array<std::uint8_t, 4>{255, 0, 0, 255});
  EXPECT_EQ(Seen(Shot(), {1.5, 2.5, 8}), (Color32{51, 0, 0}));
}

TEST_F(GlDeviceTest, EveryWorldShaderCompilesAndABrokenOneIsLoggedOnceAndShowsMagenta) {
  Node::Create("Sun").Add<Light>();
  for (const std::string& path : Resources::List("Shaders")) {
    const auto shader = Resources::Find<Shader>(path);
    if (shader && !path.ends_with("Canvas")) Place({0, 0, 20}, Primitive::Cube, std::make_shared<Material>(shader));
  }
  // Written after the listing above, so that the loop does not place the broken shader as well.
  WriteAsset("Shaders/Broken.json", R"({"source": "broken.glsl"})");
  WriteAsset("Shaders/broken.glsl", "nonsense");
  Place({0, 2, 5}, Primitive::Cube, Make("Broken"));

  for (const GlQuality& quality : {PlainQuality, GlQuality{}}) {
    UseDevice(quality);
    // Two pictures are taken but one error is expected: a failed shader is not reported again at
    // the next draw. The exact match also fails if another shader logs an error.
    Shot();
    EXPECT_EQ(Seen(Shot(), {0, 2, 5}), (Color32{255, 0, 255}));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Shaders/Broken")));
  }
}

TEST_F(GlDeviceTest, ATexturesGpuCopyGoesWithItAndTheViewportPlacesThePicture) {
  const auto countTextures = [] {
    // Looks at names 1 to 63, so the textures in use must stay below 64.
    int count = 0;
    for (GLuint name = 1; name < 64; ++name) count += glIsTexture(name);
    return count;
  };
  const auto material = Make("Unlit");
  material->SetMainTexture(FourCells());
  Place({0, 0, 5}, Primitive::Quad, material);
  camera.background = Blue.ToColor();
  device->SetViewport({40, 0, 90, 160});
  EXPECT_EQ(Shot().width, 90);

  std::array<Color32, 2> acrossTheEdge;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  // Columns 39 and 40 straddle the left edge of the viewport, which begins at 40.
  glReadPixels(39, 5, 2, 1, GL_RGBA, GL_UNSIGNED_BYTE, acrossTheEdge.data());
  EXPECT_THAT(acrossTheEdge, ElementsAre(Black, Blue));

  const int before = countTextures();
  // The material holds the last reference, so the texture dies here, and its GPU copy must go
  // without another draw.
  material->SetMainTexture(nullptr);
  EXPECT_EQ(countTextures(), before - 1);
  EXPECT_EQ(glGetError(), GL_NO_ERROR);
}

TEST(FrameBudgetTest, OnlyLastingSlownessExceedsIt) {
  using std::chrono::milliseconds;
  FrameBudget budget;
  // The mean is (200 + 3 * 8) / 4 = 56 ms, yet the budget holds because quick frames come between.
  // The 40 frames of 20 ms below exceed it by coming in a row.
  for (int frame = 0; frame < 600; ++frame) budget.Record(milliseconds(frame % 4 == 0 ? 200 : 8));
  EXPECT_FALSE(budget.IsExceeded());
  for (int frame = 0; frame < 40; ++frame) budget.Record(milliseconds(20));
  EXPECT_TRUE(budget.IsExceeded());
}

}  // namespace
}  // namespace cindervale::test
