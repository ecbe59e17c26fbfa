#include <nlohmann/json.hpp>

#include "engine/canvas/canvas_rect.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text_label.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "support/drawing_test.h"

namespace cindervale::engine {
namespace {

constexpr Color32 Red{255, 0, 0, 255};
constexpr Color32 Green{0, 255, 0, 255};
constexpr Color32 Blue{0, 0, 255, 255};
constexpr Color32 White{255, 255, 255, 255};

/// A canvas unit is a pixel here, over a blue ground.
class CanvasDrawingTest : public test::DrawingTest {
 protected:
  static Node& Build(std::string_view json, Node* parent) {
    const Json parsed = ParseJson(json);
    return Template::FromJson(JsonReader(parsed, "test"))->Instantiate(parent);
  }

  static int Count(const Picture& picture, Color32 color) {
    return static_cast<int>(std::ranges::count(picture.pixels, color));
  }

  Node& canvas = Build(R"({"components": {"Canvas": {}, "Image": {"color": "#0000FF"}}})", nullptr);
};

TEST_F(CanvasDrawingTest, AClipCutsAnUprightSpriteAndGroupsBlend) {
  const auto texture = std::make_shared<Texture>(1, 2, Sampling{TextureFilter::Point});
  texture->SetPixels(std::array{Red, Green});
  Node& window = Build(R"({"components": {"Rect": {"bottom": [20, 20, 40, 80]}, "ClipRect": {}},
                           "children": [{"components": {"Rect": {"size": [100, 100]}, "Image": {}}}]})",
                       &canvas);
  window.GetInChildren<Image>()->SetSprite(std::make_shared<Sprite>(texture));
  Build(R"({"components": {"Rect": {"top": [0, 0, 10, 10]}, "FadeGroup": {"alpha": 0.5}, "Image": {}}})", &canvas);

  const Picture picture = Shot();
  EXPECT_EQ(picture.At(20, 20), Red);
  EXPECT_EQ(picture.At(59, 99), Green);
  EXPECT_EQ(Count(picture, Blue), 180 * 320 - 40 * 80 - 10 * 10);
  EXPECT_NEAR(picture.At(5, 315).r, 128, 1);
  EXPECT_EQ(Rendering::LastStats().drawCalls, 1);

  texture->SetPixels(std::array{White, White});
  EXPECT_EQ(Count(Shot(), White), 40 * 80);
}

TEST_F(CanvasDrawingTest, ASyllableFromTheFallbackFontIsDrawnCrisplyInsideItsOutline) {
  Build(R"({"components": {"Text": {"text": "똠", "size": 100, "outline": 0.2, "outlineColor": "#FF0000"}}})", &canvas);
  const Picture picture = Shot();
  const int face = Count(picture, White);
  const int outline = Count(picture, Red);
  EXPECT_GT(face, 2000);
  EXPECT_GT(outline, 2000);
  EXPECT_LT(180 * 320 - Count(picture, Blue) - face - outline, 1400) << "blended pixels";
  EXPECT_THAT(log.Take(LogLevel::Missing), testing::IsEmpty());

  for (int y = 0; y < picture.height; ++y) {
    for (int x = 1; x < picture.width; ++x) ASSERT_FALSE(picture.At(x, y).g > 0 && picture.At(x - 1, y) == Blue);
  }
}

TEST_F(CanvasDrawingTest, AWorldCanvasLooksTheSameFarDownTheRoad) {
  canvas.SetActive(false);
  Node& camera = Node::Create("Camera");
  camera.Add<Camera>();
  Node& number = Build(R"({"scale": 0.01, "components": {"Canvas": {"space": "World"}},
                           "children": [{"components": {"Text": {"text": "88", "size": 60}}}]})",
                       nullptr)
                     .Child(0);
  const auto shotAt = [&](double z) {
    camera.SetPosition({0, 0, z});
    number.SetPosition({0, 0, z + 2.3});
    return Shot();
  };

  const Picture atStart = shotAt(0);
  EXPECT_GT(Count(atStart, White), 500);
  EXPECT_TRUE(shotAt(5e6).pixels == atStart.pixels);
}

}  // namespace
}  // namespace cindervale::engine
