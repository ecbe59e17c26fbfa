/*
 * Walks a camera along the shipped road and checks what the streamer does with segments, clouds,
 * themes, the boss habitat and the challenge tower. Segments are recycled around the viewer rather
 * than created, so node counts and spacing must hold wherever the camera goes. A theme swaps art
 * and materials on the standing road, with the scene and the catalogue filling what it lacks.
 * Several tests change the shared catalogue, which is why the fixture resets the world statics
 * before it loads the road.
 */
#include <algorithm>
#include <optional>

#include "engine/io/resources.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "support/engine_fixture.h"
#include "support/shipped_art.h"
#include "world/art/world_art.h"
#include "world/scenery/stage1_environment_streamer.h"
#include "world/world_setup.h"

namespace cindervale::world {
namespace {

using testing::ElementsAre;

/// The shipped road and themes, seen by a camera that the test moves.
class SceneryStreaming : public test::EngineTest {
 protected:
  // The components are registered before the road is instantiated, since the template refers to
  // the streamer among them. Stage 1 is applied here, so the tests start at theme revision 1.
  SceneryStreaming() {
    ResetWorldStatics();
    RegisterWorldComponents();
    camera = &Node::Create("Camera");
    camera->Add<Camera>();
    road = &Resources::Load<Template>("Scenes/Road")->Instantiate(nullptr);
    streamer = road->Get<Stage1EnvironmentStreamer>();
    streamer->FollowViewer(*camera);
    streamer->ApplyStageTheme(1);
  }
  void SetUp() override { test::RequireShippedCatalogue(); }

  // Moves the camera first and then steps, so the streamer sees the new place within that step.
  void WalkTo(double depth, double seconds = FrameSeconds) {
    camera->SetPosition({0, 2.15, depth});
    Step(seconds);
  }

  // Sorted, because recycling leaves the children in an order that says nothing about where they
  // lie.
  std::vector<double> SortedDepths(std::string_view parent) const {
    std::vector<double> depths;
    for (const Node* child : road->Find(parent)->Children()) depths.push_back(child->LocalPosition().z);
    std::ranges::sort(depths);
    return depths;
  }

  std::vector<Node*> Slots(std::string_view prefix) const {
    std::vector<Node*> slots;
    for (const Node* segment : road->Find("Segments")->Children()) {
      std::ranges::copy_if(segment->Children(), std::back_inserter(slots),
                           [&](const Node* child) { return child->Name().starts_with(prefix); });
    }
    return slots;
  }

  // Looks at each variant's own flag, so a hidden parent does not matter.
  static std::vector<std::string> ShownVariants(const Node& slot) {
    std::vector<std::string> names;
    for (const Node* variant : slot.Children()) {
      if (variant->IsActiveSelf()) names.push_back(variant->Name());
    }
    return names;
  }

  std::string MaterialAt(std::string_view path) const {
    return road->Find(path)->GetInChildren<MeshRenderer>()->GetMaterial()->Name();
  }

  Node* camera;
  Node* road;
  Stage1EnvironmentStreamer* streamer;
};

TEST_F(SceneryStreaming, TheRoadFollowsTheViewerUnbrokenAndWithoutNewNodes) {
  const StreamerSettings& settings = streamer->Settings();
  Step();
  // Counted after a first step, so that what the first frame sets up is not taken for growth.
  const int nodes = Scene::CountNodes();
  // The walk goes back and forth and leaps past the whole road in both directions. At 50,000 the
  // spacing must still hold to a millionth, so rounding errors may not build up.
  for (const double depth : {-7.4, 16.0, 100.0, 30.0, -200.0, 50'000.0}) {
    SCOPED_TRACE(depth);
    WalkTo(depth);
    const std::vector<double> segments = SortedDepths("Segments");
    // The rearmost segment may lie up to one segment length to either side of the margin behind
    // the viewer, since the road moves in whole segments.
    EXPECT_NEAR(segments.front(), depth - settings.behindMargin, SceneryLayout::SegmentLength);
    for (std::size_t i = 1; i < segments.size(); ++i) {
      EXPECT_NEAR(segments[i] - segments[i - 1], SceneryLayout::SegmentLength, 1e-6);
    }
    const std::vector<double> clouds = SortedDepths("Clouds");
    const double nearest = depth + settings.cloudNearDistance;
    // The clouds wrap in whole spacings, so the nearest may fall one spacing short of the near
    // distance.
    EXPECT_GE(clouds.front(), nearest - settings.cloudSpacing);
    EXPECT_LE(clouds.back(), nearest + settings.cloudSpacing * (settings.cloudCount + 1));
    EXPECT_EQ(Scene::CountNodes(), nodes);
  }
}

TEST_F(SceneryStreaming, TheRoadStreamsAroundTheViewerItIsGivenAndAtZeroWithout) {
  // A second camera stands at 300 and the followed one is no longer the main one. The road must
  // stay at 100, and once its viewer is destroyed go to zero, not to the other camera.
  camera->Get<Camera>()->isMain = false;
  Node::Create("Other").Add<Camera>().GetNode().SetPosition({0, 2, 300});
  const double rear = -streamer->Settings().behindMargin;
  WalkTo(100);
  EXPECT_NEAR(SortedDepths("Segments").front(), 100 + rear, SceneryLayout::SegmentLength);

  camera->Destroy();
  RunFor(2 * FrameSeconds);
  EXPECT_NEAR(SortedDepths("Segments").front(), rear, SceneryLayout::SegmentLength);
}

TEST_F(SceneryStreaming, OnlyARecycledSegmentIsDressedAgain) {
  WalkTo(-7.4);
  const Node& behind = *road->Find("Segments/Segment_0/PropSlot_L_0");
  const Node& ahead = *road->Find("Segments/Segment_1/PropSlot_L_0");
  const Vec3 behindSpot = behind.LocalPosition(), aheadSpot = ahead.LocalPosition();
  // From -7.4 to 10 the viewer leaves Segment_0 behind, which moves to the front and is dressed
  // anew. Segment_1 is still in use, and its props must not jump before the player's eyes.
  WalkTo(10);
  EXPECT_NE(behind.LocalPosition(), behindSpot);
  EXPECT_EQ(ahead.LocalPosition(), aheadSpot);

  for (const Node* slot : Slots("PropSlot_")) {
    // Flips the sign on the left side, so both sides can be held against the same band.
    const double outward = slot->LocalPosition().x * (slot->Name().starts_with("PropSlot_L") ? -1 : 1);
    EXPECT_GE(outward, SegmentDresser::PropBandInner);
    EXPECT_LE(outward, SegmentDresser::PropBandOuter);
    EXPECT_EQ(ShownVariants(*slot).size(), 1u);
  }
  // The first theme's outer columns never show its first tree.
  for (const Node* slot : Slots("TreeSlot_L1")) EXPECT_THAT(ShownVariants(*slot), ElementsAre("RoundTree"));
}

TEST_F(SceneryStreaming, PropsThatFindNoRoomGoToTheEdgeOfTheRoad) {
  Node& segment = Node::Create("Crowded");
  // Far more props than one side of a segment has room for. The search for a free spot has to give
  // up and put the rest at the outer edge.
  for (int i = 0; i < 400; ++i) segment.CreateChild("PropSlot_R");
  SegmentDresser().Redress(RoadSegment::Adopt(segment), nullptr);
  EXPECT_EQ(segment.Children().back()->LocalPosition().x, SegmentDresser::PropBandOuter);
}

TEST_F(SceneryStreaming, AThemeReplacesTheSceneryOnceAndLeavesNothingBehind) {
  WalkTo(500);
  const std::vector<double> clouds = SortedDepths("Clouds");
  const int nodes = Scene::CountNodes();
  // There are five themes, so stage 6 comes round to the first, which is already shown. It returns
  // false and leaves the revision as it is.
  EXPECT_FALSE(streamer->ApplyStageTheme(6));

  ASSERT_TRUE(streamer->ApplyStageTheme(2));
  EXPECT_EQ(streamer->ThemeRevision(), 2);
  EXPECT_EQ(MaterialAt("Segments/Segment_3/Road_1"), "DesertRoad");
  EXPECT_EQ(MaterialAt("Segments/Segment_3/Verge_1"), "DesertVerge");
  EXPECT_EQ(MaterialAt("Segments/Segment_3/ApronLeft"), "DesertVerge");
  for (const Node* slot : Slots("TreeSlot_")) {
    EXPECT_THAT(ShownVariants(*slot), ElementsAre(testing::AnyOf("Palm", "Saguaro")));
  }
  // The new clouds take over the depths of the old ones, so the sky does not jump.
  EXPECT_EQ(SortedDepths("Clouds"), clouds);

  streamer->ApplyStageTheme(1);
  Step();
  // Back on the first theme the count must match, or each change of stage would leave nodes
  // behind.
  EXPECT_EQ(Scene::CountNodes(), nodes);
}

TEST_F(SceneryStreaming, WhatAThemeLacksComesFromTheSceneOrTheCatalogue) {
  WorldArtCatalog& catalog = *WorldArt::Catalog();
  // The desert goes first, so that any of it left standing would show up under the empty theme of
  // stage 3.
  streamer->ApplyStageTheme(2);
  catalog.StageThemes[2] = std::make_shared<StageArtTheme>();
  // The null entry has to be skipped, not shown as an empty slot.
  catalog.TreePrefabs = {nullptr, Resources::Load<Template>("Art/Models/Cinder/DeadTree")};

  ASSERT_TRUE(streamer->ApplyStageTheme(3));
  EXPECT_EQ(MaterialAt("Segments/Segment_0/Road_0"), "MeadowRoad");
  EXPECT_THAT(ShownVariants(*Slots("TreeSlot_").front()), ElementsAre("DeadTree"));
  EXPECT_EQ(Slots("PropSlot_").front()->Child(0).Name(), "Bone");
  EXPECT_EQ(road->Find("ChallengeTower"), nullptr);
  // There is no tower now, and asking for one must do no harm.
  streamer->SetEncounterPresentation(3, true, true);
  Step();
}

TEST_F(SceneryStreaming, AuthoringUsesTheFirstStagesArtAndWhatTheSceneHasWhereItHasNone) {
  WorldArtCatalog& catalog = *WorldArt::Catalog();
  const std::shared_ptr<StageArtTheme> desert = catalog.StageThemes[1];
  // The desert takes the first stage's place because its names differ from those of the scene's
  // own meadow, so each value tells where it came from.
  catalog.StageThemes[0] = desert;
  SceneryAuthoringArt art = streamer->AuthoringArt();
  EXPECT_EQ(art.TreePrefabs, desert->TreePrefabs);
  EXPECT_EQ(art.CloudPrefabs, desert->CloudPrefabs);
  EXPECT_EQ(art.AuthoringRoadTileMaterial->Name(), "DesertRoad");
  EXPECT_EQ(art.AuthoringGrassTileMaterial->Name(), "DesertVerge");
  EXPECT_EQ(art.BossHabitatPrefab, desert->BossHabitatPrefab);
  EXPECT_EQ(art.ChallengeTowerPrefab, desert->ChallengeTowerPrefab);

  catalog.StageThemes[0] = std::make_shared<StageArtTheme>();
  catalog.TowerPrefab = desert->BossHabitatPrefab;
  art = streamer->AuthoringArt();
  EXPECT_EQ(art.PropPrefabs, streamer->Settings().propPrefabs);
  EXPECT_EQ(art.AuthoringRoadTileMaterial->Name(), "MeadowRoad");
  EXPECT_EQ(art.AuthoringGrassTileMaterial->Name(), "MeadowVerge");
  // The catalogue's tower stands in for the habitat, but nothing stands in for the challenge
  // tower.
  EXPECT_EQ(art.BossHabitatPrefab, catalog.TowerPrefab);
  EXPECT_FALSE(art.ChallengeTowerPrefab);
}

TEST_F(SceneryStreaming, TheHabitatRisesWithTheWalkAndMakesWayForTheTower) {
  const Node& habitat = *road->Find("BossHabitat");
  const Node& tower = *road->Find("ChallengeTower");
  const double sunk = streamer->Settings().bossHabitatInitialHeight;
  WalkTo(100);
  streamer->SetEncounterPresentation(1, true, false);
  RunFor(2);
  EXPECT_FALSE(habitat.IsActiveSelf());
  EXPECT_LT(tower.LocalPosition().y, -25) << "the whole tower is under the ground";

  // The habitat rises with the distance walked, not with time: 4 of the 8 units from 100 to 108
  // put it halfway up. The time given here lets the movement settle.
  camera->SetPosition({0, 2.15, 104});
  RunFor(1);
  EXPECT_TRUE(habitat.IsActiveSelf());
  EXPECT_EQ(habitat.LocalPosition(), Vec3(0, sunk / 2, 149));
  WalkTo(108);
  // The greatest distance counts, so a step back leaves it at full height.
  camera->SetPosition({0, 2.15, 100});
  RunFor(1);
  EXPECT_EQ(habitat.LocalPosition().y, 0) << "stepping back does not sink it";

  streamer->SetEncounterPresentation(1, true, true);
  // The exchange runs on time instead. About half is done after 0.45 s, with both in view, and
  // 0.95 s is enough to end it.
  RunFor(0.45);
  EXPECT_NEAR(habitat.LocalPosition().y, sunk / 2, 0.6);
  EXPECT_TRUE(tower.IsActiveSelf());
  RunFor(0.5);
  EXPECT_FALSE(habitat.IsActiveSelf());
  EXPECT_EQ(tower.LocalPosition().y, 0);

  // Ending the encounter hides the tower at once, with no step in between.
  streamer->SetEncounterPresentation(2, false, false);
  EXPECT_FALSE(tower.IsActiveSelf());
}

/// What makes way for the habitat, such as a toast, makes way for all that it draws above the ground, and does so once:
/// from the moment it shows, for where it will stand. Sinking, it is where it is.
TEST_F(SceneryStreaming, TheHabitatIsReportedWhereItWillStandAndOnlyAboveTheGround) {
  WalkTo(100);
  streamer->SetEncounterPresentation(1, true, false);
  RunFor(1);
  EXPECT_FALSE(streamer->TryGetBossHabitatBounds()) << "put away";

  camera->SetPosition({0, 2.15, 104});
  RunFor(1);
  const std::optional<Bounds> rising = streamer->TryGetBossHabitatBounds();
  WalkTo(108);
  RunFor(1);
  const std::optional<Bounds> risen = streamer->TryGetBossHabitatBounds();
  ASSERT_TRUE(rising && risen);
  // Halfway up it already reports the top it will have at full height, so what has moved aside
  // need not move again. The bottom is cut at the ground.
  EXPECT_NEAR(rising->max.y, risen->max.y, 1e-9);
  EXPECT_NEAR(risen->min.y, streamer->WorldGroundHeight(), 1e-9);
  EXPECT_GT(risen->max.y, risen->min.y + 1);

  streamer->SetEncounterPresentation(1, true, true);
  RunFor(0.45);
  const std::optional<Bounds> sinking = streamer->TryGetBossHabitatBounds();
  ASSERT_TRUE(sinking);
  // On its way down the bounds follow the sinking model, so the space is given back as it frees
  // up.
  EXPECT_LT(sinking->max.y, risen->max.y - 1);
  RunFor(0.5);
  EXPECT_FALSE(streamer->TryGetBossHabitatBounds());
}

TEST_F(SceneryStreaming, EveryShippedThemeIsWholeAndDrawnInstanced) {
  const auto& themes = WorldArt::Catalog()->StageThemes;
  ASSERT_EQ(themes.size(), 5u);
  for (int stage = 1; stage <= 5; ++stage) {
    const StageArtTheme& theme = *themes[stage - 1];
    SCOPED_TRACE(theme.ThemeName);
    EXPECT_TRUE(theme.AtmosphereProfile && theme.BossHabitatPrefab && theme.ChallengeTowerPrefab);
    for (const MaterialRef& ground : {theme.RoadTileMaterial, theme.GrassTileMaterial}) {
      EXPECT_TRUE(ground && ground->MainTexture());
    }
    for (const PrefabList* list : {&theme.TreePrefabs, &theme.PropPrefabs, &theme.CloudPrefabs}) {
      EXPECT_THAT(*list, testing::Each(testing::NotNull()));
    }
    streamer->ApplyStageTheme(stage);
    Step();
    // With the step done, not one renderer draws itself: all scenery of the theme went into the
    // batches, in 16 draws at most. A single material without instancing would show up here.
    EXPECT_THAT(Renderer::Active(), testing::IsEmpty());
    EXPECT_LE(streamer->Batcher().LastSubmittedDrawCount(), 16);
  }
  EXPECT_THAT(log.Take(LogLevel::Missing), testing::IsEmpty());

  // Switching the streamer off must hand the renderers back, or the road would vanish.
  streamer->SetEnabled(false);
  EXPECT_THAT(Renderer::Active(), testing::Not(testing::IsEmpty()));
}

}  // namespace
}  // namespace cindervale::world
