/*
 * Draws canvases off screen and judges them by counting or comparing pixels of known colours. The
 * fixture puts a blue image over the whole canvas, the tests build nodes from JSON on top of it,
 * and Shot returns the picture. Pure colours mark where one thing alone is visible, while mixed
 * colours reveal blending at edges or through transparency. Picture rows count upwards from the
 * bottom. A derived fixture uses a larger picture to draw the same lettering at many sizes and two
 * scales.
 */
#include <array>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/canvas/canvas_rect.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text_label.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "support/drawing_fixture.h"

namespace cindervale::engine {
namespace {

constexpr Color32 Red{255, 0, 0, 255};
constexpr Color32 Green{0, 255, 0, 255};
constexpr Color32 Blue{0, 0, 255, 255};
constexpr Color32 White{255, 255, 255, 255};

/// A canvas unit is a pixel here, over a blue ground.
class CanvasDrawingTest : public test::DrawingTest {
 protected:
  explicit CanvasDrawingTest(int width = 180, int height = 320) : DrawingTest(width, height) {}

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
  // Point sampling keeps the two texels unmixed, so the exact colour comparisons below hold. The
  // first texel is the bottom one.
  const auto texture = std::make_shared<Texture>(1, 2, Sampling{TextureFilter::Point});
  texture->SetPixels(std::array{Red, Green});
  // The child of 100 by 100 overhangs its window of 40 by 80, so the clip leaves columns 20 to 59
  // and rows 20 to 99.
  Node& window = Build(R"({"components": {"Rect": {"bottom": [20, 20, 40, 80]}, "ClipRect": {}},
                           "children": [{"components": {"Rect": {"size": [100, 100]}, "Image": {}}}]})",
                       &canvas);
  window.GetInChildren<Image>()->SetSprite(std::make_shared<Sprite>(texture));
  Build(R"({"components": {"Rect": {"top": [0, 0, 10, 10]}, "FadeGroup": {"alpha": 0.5}, "Image": {}}})", &canvas);

  const Picture picture = Shot();
  EXPECT_EQ(picture.At(20, 20), Red);
  EXPECT_EQ(picture.At(59, 99), Green);
  EXPECT_EQ(Count(picture, Blue), 180 * 320 - 40 * 80 - 10 * 10);
  // White at half alpha over blue gives a red of 127.5, hence the tolerance of 1.
  EXPECT_NEAR(picture.At(5, 315).r, 128, 1);
  // The ground, the clipped sprite and the faded square must all share a single draw call, so
  // neither clipping nor fading may split the batch.
  EXPECT_EQ(Rendering::LastStats().drawCalls, 1);

  // New pixels in a texture already drawn must show in the next picture. The faded square is mixed
  // with blue and adds nothing to the count of pure white.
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
  // Whatever is not pure ground, face or outline is an edge pixel. A blurred glyph would have far
  // more of them.
  EXPECT_LT(180 * 320 - Count(picture, Blue) - face - outline, 1400) << "blended pixels";
  EXPECT_THAT(log.Take(LogLevel::Missing), testing::IsEmpty());

  for (int y = 0; y < picture.height; ++y) {
    // Blue and red have no green, so any green comes from the white face. A face pixel directly
    // right of untouched ground would mean that the outline has a gap on that side.
    for (int x = 1; x < picture.width; ++x) ASSERT_FALSE(picture.At(x, y).g > 0 && picture.At(x - 1, y) == Blue);
  }
}

TEST_F(CanvasDrawingTest, AWorldCanvasLooksTheSameFarDownTheRoad) {
  // Hides the blue ground, so the world canvas is the one left to draw.
  canvas.SetActive(false);
  Node& camera = Node::Create("Camera");
  camera.Add<Camera>();
  Node& number = Build(R"({"scale": 0.01, "components": {"Canvas": {"space": "World"}},
                           "children": [{"components": {"Text": {"text": "88", "size": 60}}}]})",
                       nullptr)
                     .Child(0);
  const auto shotAt = [&](double z) {
    camera.SetPosition({0, 0, z});
    // The text stays 2.3 ahead of the camera wherever both are. Near 5e6 neighbouring
    // single-precision values lie 0.5 apart, and 5000002.3 would become 5000002.5, so equal
    // pictures require the offset to be kept at a finer precision than that.
    number.SetPosition({0, 0, z + 2.3});
    return Shot();
  };

  const Picture atStart = shotAt(0);
  EXPECT_GT(Count(atStart, White), 500);
  EXPECT_TRUE(shotAt(5e6).pixels == atStart.pixels);
}

/// The screen's outlined labels, from the smallest to the largest size it writes, at the reference resolution and at
/// the half of it that the shipped window has.
class TypeSheetTest : public CanvasDrawingTest {
 protected:
  static constexpr std::array Sizes{19, 24, 30, 36, 44, 52, 60};
  static constexpr Color32 Cream{255, 246, 231, 255};
  static constexpr Color32 Ink{84, 51, 31, 255};

  // The size constants are static and constexpr, so they can be handed to the base although this
  // object's own members do not exist yet.
  TypeSheetTest() : CanvasDrawingTest(Width, Height) {}

  // Allows each colour channel a difference of 2 and ignores alpha, so slightly rounded colours
  // still count as face or outline.
  static bool Near(Color32 a, Color32 b) {
    return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2;
  }

  static constexpr int Width = 560;
  static constexpr int Height = 560;
};

TEST_F(TypeSheetTest, OutlinedHangulKeepsAnEdgeOnePixelWideAtEverySizeAndScale) {
  const std::array scales{1.0, 0.5};
  // The band of picture rows that one label occupies, from bottom up to but not including top, and
  // the size of its text in pixels after scaling.
  struct Row {
    int top, bottom;
    double pixelSize;
  };
  std::vector<Row> rows;
  int top = Height;
  for (const double scale : scales) {
    // The pivot at the top left keeps that corner in place when the column is scaled. Dividing by
    // the scale makes the column cover the picture's full width again: 560 / 0.5 is 1120 units.
    const Json place = {{"pivot", {0, 1}}, {"top", {0, Height - top, Width / scale, Height / scale}}};
    Node& column = Build(Json{{"components", {{"Rect", place}}}}.dump(), &canvas);
    column.SetLocalScale(scale);
    int from = 0;
    for (const int size : Sizes) {
      // A line gets 1.3 times its size, rounded up. The full-size column takes 347 pixels and the
      // half-size one 175, so both fit in the height of 560.
      const int height = static_cast<int>(std::ceil(size * 1.3));
      const Json text = {{"text", "공격력 랭킹 똠방 Lv." + std::to_string(size)},
                         {"size", size},
                         {"align", "Left"},
                         {"color", "#FFF6E7"},
                         {"outline", 0.3},
                         {"outlineColor", "#54331F"}};
      const Json rect = {{"top", {8, from, Width / scale, height}}};
      Build(Json{{"components", {{"Rect", rect}, {"Text", text}}}}.dump(), &column);
      from += height;
      // Offsets inside the column are in unscaled units, while the bands are in pixels, so the
      // height is scaled and rounded up before the next band starts below it.
      const int pixels = static_cast<int>(std::ceil(height * scale));
      rows.push_back({top, top - pixels, size * scale});
      top -= pixels;
    }
  }

  const Picture picture = Shot();
  Keep(picture, "outlined-hangul");
  EXPECT_THAT(log.Take(LogLevel::Missing), testing::IsEmpty());
  for (std::size_t row = 0; row < rows.size(); ++row) {
    int face = 0, outline = 0, blended = 0;
    for (int y = rows[row].bottom; y < rows[row].top; ++y) {
      for (int x = 0; x < Width; ++x) {
        const Color32 seen = picture.At(x, y);
        const bool isFace = Near(seen, Cream), isOutline = Near(seen, Ink);
        face += isFace;
        outline += isOutline;
        blended += !isFace && !isOutline && seen != Blue;
      }
    }
    // A ramp a pixel wide leaves a constant number of blended pixels per pixel of size: fewer would be jagged, more
    // would be blurred.
    const double blendedPerPixel = blended / rows[row].pixelSize;
    // At size 60 this allows between 3,600 and 6,600 blended pixels. Dividing by the size lets one
    // pair of limits serve every row.
    EXPECT_THAT(blendedPerPixel, testing::AllOf(testing::Gt(60), testing::Lt(110))) << "size " << rows[row].pixelSize;
    // Of the sizes drawn, this leaves out 9.5, which is 19 at half scale; there, strokes may be
    // too thin for any pixel to show the pure face or outline colour.
    if (rows[row].pixelSize >= 12) {
      EXPECT_GT(face, 0) << "size " << rows[row].pixelSize;
      EXPECT_GT(outline, 0) << "size " << rows[row].pixelSize;
    }
  }
}

}  // namespace
}  // namespace cindervale::engine
