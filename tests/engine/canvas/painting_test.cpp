/*
 * Checks the geometry that canvases hand to the renderer. The fixture acts as the render device
 * and keeps the overlay batches of the latest frame, so after a Step a test can read vertices,
 * colours and batch counts. The cases cover reuse of meshes, the cuts of each image mode, clipping
 * of turned quads and room in the atlas.
 */
#include <set>

#include "engine/canvas/canvas.h"
#include "engine/canvas/fade_group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text_label.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"
#include "support/canvas_fixture.h"

namespace cindervale::engine {
namespace {

// Counts its mesh builds, so that a test can tell a rebuild from reuse; the counter is mutable
// because BuildMesh is const.
struct CountingGraphic : Graphic {
  void BuildMesh(CanvasMesh& mesh) const override {
    ++builds;
    mesh.AddQuad(CornersOf(GetRect().LocalRect()), mesh.Prepare(nullptr, {}).uv, GetColor());
  }
  mutable int builds = 0;
};

class CanvasPaintingTest : public test::CanvasTest, private RenderDevice {
 protected:
  CanvasPaintingTest() { Rendering::SetDevice(this); }

  // Reads the first batch only, and throws if nothing was drawn.
  const std::vector<CanvasVertex>& Vertices() const { return batches.at(0).geometry->vertices; }

  /// The distinct screen x of all vertices, rounded.
  std::set<long> Columns() const {
    std::set<long> columns;
    for (const CanvasVertex& vertex : Vertices()) columns.insert(std::lround(vertex.position[0]));
    return columns;
  }

  static std::shared_ptr<Sprite> MakeSprite(int width, int height, const SpriteLayout& layout = {}) {
    return std::make_shared<Sprite>(std::make_shared<Texture>(width, height), layout);
  }

  std::vector<CanvasBatch> batches;

 private:
  int ShadowMapSize() const override { return 0; }
  void Draw(const DrawList& list) override { batches = list.overlay; }
};

TEST_F(CanvasPaintingTest, IsOneDrawCallAndRebuildsOnlyWhatChanged) {
  Build(R"({"name": "Panel", "components": {"Rect": {}, "ClipRect": {}, "FadeGroup": {},
                                            "Image": {"sprite": "Sprites/UI/Kit/Well", "mode": "Sliced"}},
            "children": [{"name": "Score", "components": {"Text": {"text": "점수 1", "outline": 0.2}}}]})");
  auto& neighbour = CanvasRect::Create("Neighbour", Named("Panel")).GetNode().Add<CountingGraphic>();
  Step();
  ASSERT_EQ(batches.size(), 1u);
  const CanvasGeometry& geometry = *batches[0].geometry;
  const auto revision = geometry.Revision();

  The<TextLabel>("Score").SetText("점수 1");
  Step();
  EXPECT_EQ(geometry.Revision(), revision);

  The<TextLabel>("Score").SetText("점수 2");
  The<CanvasRect>("Panel").SetAnchoredPosition({5, 5});
  The<FadeGroup>("Panel").SetAlpha(0.5);
  Step();
  EXPECT_GT(geometry.Revision(), revision);
  // Half of 255 is 127.5, which rounds to 128.
  EXPECT_EQ(Vertices().back().color.a, 128);
  // Moving and fading the panel must reuse the neighbour's mesh, so the first build stays the only
  // one.
  EXPECT_EQ(neighbour.builds, 1);

  The<FadeGroup>("Panel").SetAlpha(0);
  Step();
  EXPECT_TRUE(batches.empty());
}

TEST_F(CanvasPaintingTest, ImagesAreCutAsTheirModesSay) {
  Image& image =
      Build(R"({"components": {"Rect": {"bottom": [0, 0, 200, 40]}, "Image": {"fill": 0.3}}})").GetOrAdd<Image>();
  // The image is 100 by 20 pixels. At scale 0.5 the left border of 20 and the right one of 40
  // become 10 and 20 pixels, so slicing cuts at 0, 10, 80 and 100.
  image.SetSprite(MakeSprite(80, 40, {.border = {20, 0, 40, 0}}));
  const auto columnsFor = [&](ImageMode mode, double multiplier = 1) {
    image.SetMode(mode);
    image.SetPixelsPerUnitMultiplier(multiplier);
    Step();
    return Columns();
  };

  using testing::ElementsAre;
  EXPECT_THAT(columnsFor(ImageMode::Sliced), ElementsAre(0, 10, 80, 100));
  EXPECT_THAT(columnsFor(ImageMode::Sliced, 0.5), ElementsAre(0, 20, 60, 100));
  // The borders would now take 100 and 200 pixels of a width of 100, so they shrink at their ratio
  // of 1 to 2 and meet at 33.
  EXPECT_THAT(columnsFor(ImageMode::Sliced, 0.1), ElementsAre(0, 33, 100));
  EXPECT_THAT(columnsFor(ImageMode::Tiled), ElementsAre(0, 40, 80, 100));
  EXPECT_THAT(columnsFor(ImageMode::Filled), ElementsAre(0, 30));
  image.SetKeepAspect(true);
  // A 2 to 1 sprite 20 pixels high is 40 wide, centred from 30 to 70.
  EXPECT_THAT(columnsFor(ImageMode::Simple), ElementsAre(30, 70));
}

TEST_F(CanvasPaintingTest, ClipsTurnedQuadsUnlessTheyAreLiftedToALayerOfTheirOwn) {
  Build(R"({"components": {"Rect": {"bottom": [100, 100, 200, 200]}, "ClipRect": {}}, "children": [
    {"name": "Card", "rotation": [0, 0, 45], "components": {"Rect": {"size": [200, 200]}, "Image": {}}}]})");
  Build(R"({"name": "Later", "components": {"Image": {"color": "#00000000"}}})");
  Step();
  // The turned card reaches 71 pixels to each side of x = 100, but the clip ends at 50 and 150.
  // Its slanted edges cross the clip's top and bottom at 79 and 121.
  EXPECT_THAT(Columns(), testing::ElementsAre(50, 79, 121, 150));

  Canvas& lifted = Named("Card").Add<Canvas>();
  lifted.SetOverrideSorting(true);
  // Order -1 puts the card in the first batch, the one Columns reads; Later, no longer
  // transparent, fills the second.
  lifted.SetSortingOrder(-1);
  The<Image>("Later").SetAlpha(1);
  Step();
  EXPECT_EQ(batches.size(), 2u);
  EXPECT_THAT(Columns(), testing::ElementsAre(29, 100, 171));
}

TEST_F(CanvasPaintingTest, AFullAtlasMakesRoomForWhatIsStillShown) {
  Image& image = Build(R"({"components": {"Rect": {"size": [2000, 2000]}, "Image": {}}})").GetOrAdd<Image>();
  for (int i = 0; i < 6; ++i) {
    image.SetSprite(MakeSprite(1000, 1000));
    Step();
    // Each new sprite replaces the one shown, so older ones may give up their space. The span
    // shows that the sprite still gets its full 1000 pixels of a 2048 wide texture.
    EXPECT_FLOAT_EQ(Vertices()[2].uv[0] - Vertices()[0].uv[0], 1000.0f / 2048) << i;
  }
}

}  // namespace
}  // namespace cindervale::engine
