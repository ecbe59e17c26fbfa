/*
 * Checks how fog, sunlight and material tints follow the run's mode and the stage's atmosphere
 * profile. The fixture builds a camera, sun, controller and road, then hands the controller a fake
 * run whose fields the tests change. Each frame step lets the controller choose a look and blend
 * towards it, and the results are read from the shader globals, the light and the road's
 * materials. Without a run, a profile or an enabled controller, the authored look is expected.
 */
#include "engine/core/time.h"
#include "engine/io/resources.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/template.h"
#include "support/engine_fixture.h"
#include "support/shipped_art.h"
#include "world/art/world_art.h"
#include "world/atmosphere/mobile_curve_fog_controller.h"
#include "world/atmosphere/run_status.h"
#include "world/scenery/stage1_environment_streamer.h"
#include "world/world_setup.h"

namespace cindervale::world {
namespace {

// Both a component, so that a node can own it, and a run status, so that the controller can read
// it. Tests write the fields directly and the next frame sees them.
struct FakeRun : Component, RunStatus {
  RunMode Mode() const override { return mode; }
  bool HasReachedBossRound() const override { return bossRound; }

  RunMode mode = RunMode::Main;
  bool bossRound = false;
};

class Moods : public test::EngineTest {
 protected:
  // Order matters: components are registered before nodes use them, the sun gets its authored
  // intensity of 0.25 before a mood can change it, and a theme is active before the first Step
  // applies a look.
  Moods() {
    ResetWorldStatics();
    RegisterWorldComponents();
    Node::Create("Camera").Add<Camera>();
    sun = &Node::Create("Sun").Add<Light>();
    sun->intensity = 0.25;
    controller = &Node::Create("World").Add<MobileCurveFogController>();
    road = &Resources::Load<Template>("Scenes/Road")->Instantiate(nullptr);
    streamer = road->Get<Stage1EnvironmentStreamer>();
    streamer->ApplyStageTheme(1);
    run = &Node::Create("Session").Add<FakeRun>();
    controller->UseSurroundings({.run = *run, .streamer = *streamer});
    Step();
  }
  void SetUp() override { test::RequireShippedCatalogue(); }

  // Looked up on every call, so it follows ApplyStageTheme. It dereferences the result and must
  // not be used while the active theme has no profile.
  StageAtmosphereProfile& Profile() const { return *streamer->ActiveAtmosphereProfile(); }
  static Color Fog() { return ShaderGlobals().GetColor("_CVLFogColor"); }
  const Material& MaterialAt(std::string_view path) const {
    // Inactive children are searched too, so a hidden prop's tint can be checked. The path must
    // exist and hold a renderer.
    return *road->Find(path)->GetInChildren<MeshRenderer>(Search::IncludeInactive)->GetMaterial();
  }

  static constexpr const char* RoadTile = "Segments/Segment_0/Road_0";
  Light* sun;
  MobileCurveFogController* controller;
  Node* road;
  Stage1EnvironmentStreamer* streamer;
  FakeRun* run;
};

TEST_F(Moods, TheLookFollowsWhatIsPlayed) {
  EXPECT_EQ(Fog(), Profile().Normal.FogColor) << "the first look needs no blend";
  // A boss round changes the look in Main but not in Mine or Challenge, and BossRaid has the
  // sunset look without one. The order makes each case differ from the one before, so each needs a
  // real change.
  const struct {
    RunMode mode;
    bool bossRound;
    const StageAtmosphereModeSettings& look;
  } cases[] = {{RunMode::Main, true, Profile().BossSunset},
               {RunMode::Mine, true, Profile().Normal},
               {RunMode::BossRaid, false, Profile().BossSunset},
               {RunMode::Challenge, true, Profile().ChallengeNight},
               {RunMode::Main, false, Profile().Normal}};
  for (const auto& [mode, bossRound, look] : cases) {
    run->mode = mode;
    run->bossRound = bossRound;
    // Longer than the blend, which is halfway after 0.45 s.
    RunFor(1);
    EXPECT_EQ(Fog(), look.FogColor);
    EXPECT_EQ(sun->color, look.MainLightColor);
    EXPECT_LT(AngleBetween(sun->GetNode().Rotation(), Euler(look.MainLightEulerAngles)), 0.001);
    EXPECT_EQ(MaterialAt(RoadTile).MainColor(), look.Ground.TintMultiplier);
    EXPECT_EQ(MaterialAt("Segments/Segment_0/TreeSlot_L0_0").MainColor(), look.Tree.TintMultiplier);
    EXPECT_EQ(MaterialAt("ChallengeTower").MainColor(), look.Prop.TintMultiplier);
    EXPECT_EQ(MaterialAt("Clouds").MainColor(), look.Cloud.TintMultiplier);
    // The boss habitat is left out of the tinting.
    EXPECT_EQ(MaterialAt("BossHabitat").MainColor(), Color::White);
  }
}

TEST_F(Moods, ABlendRunsInRealTimeAndTurnsFromWhatIsOnScreen) {
  // With game time stopped, the blend can advance only on real time.
  Time::SetScale(0);
  run->bossRound = true;
  Step(0.45);
  const Color halfway = Lerp(Profile().Normal.FogColor, Profile().BossSunset.FogColor, 0.5);
  EXPECT_NEAR(Fog().b, halfway.b, 1e-6);

  // The mode changes in mid-blend. The new blend starts from the colour on screen, so after
  // another 0.45 s the fog is a quarter Normal, a quarter BossSunset and half ChallengeNight.
  run->mode = RunMode::Challenge;
  Step(0.45);
  EXPECT_NEAR(Fog().r, Lerp(halfway, Profile().ChallengeNight.FogColor, 0.5).r, 1e-6);
}

TEST_F(Moods, ANewThemeOrAnEditShowsAtOnce) {
  run->mode = RunMode::Challenge;
  RunFor(1);
  streamer->ApplyStageTheme(2);
  // One short frame is enough: a new theme replaces the look without blending.
  Step();
  EXPECT_EQ(Fog(), Profile().ChallengeNight.FogColor);
  EXPECT_EQ(MaterialAt(RoadTile).Name(), "DesertRoad_RuntimeGroundTheme");
  EXPECT_EQ(MaterialAt(RoadTile).MainColor(), Profile().ChallengeNight.Ground.TintMultiplier);

  Profile().ChallengeNight.FogColor = Color::Black;
  Profile().NoteEdited();
  Step();
  EXPECT_EQ(Fog(), Color::Black);

  // The list counts from 0 and stages from 1, so entry 2 belongs to stage 3.
  WorldArt::Catalog()->StageThemes[2]->AtmosphereProfile = nullptr;
  streamer->ApplyStageTheme(3);
  Step();
  EXPECT_EQ(Fog(), controller->Settings().fogColor);
  EXPECT_EQ(sun->intensity, 0.25);
}

TEST_F(Moods, SwitchingThemOffGivesTheAuthoredLookBack) {
  run->mode = RunMode::Challenge;
  RunFor(0.5);
  controller->SetEnabled(false);
  // No frame runs after the switch, so disabling must itself undo a look that is still blending.
  EXPECT_EQ(Fog(), controller->Settings().fogColor);
  EXPECT_EQ(sun->intensity, 0.25);
  // Comparing addresses shows that the road has its shared material back rather than a copy, and
  // the white below shows that the shared one was not tinted.
  EXPECT_EQ(&MaterialAt(RoadTile), Resources::Load<Material>("Materials/MeadowRoad").get());
  EXPECT_EQ(MaterialAt(RoadTile).MainColor(), Color::White);

  controller->SetEnabled(true);
  Step();
  EXPECT_EQ(Fog(), Profile().ChallengeNight.FogColor);
}

TEST_F(Moods, TheyWaitForARunAndARoadWithTheAuthoredLook) {
  // The fixture has already applied a look, so the controller is switched off before its run is
  // taken away.
  controller->SetEnabled(false);
  controller->UseSurroundings({.streamer = *streamer});
  controller->SetEnabled(true);
  RunFor(1);
  EXPECT_EQ(Fog(), controller->Settings().fogColor);
  EXPECT_EQ(sun->intensity, 0.25);
  EXPECT_EQ(MaterialAt(RoadTile).MainColor(), Color::White);

  run->mode = RunMode::Challenge;
  controller->UseSurroundings({.run = *run, .streamer = *streamer});
  Step();
  EXPECT_EQ(Fog(), Profile().ChallengeNight.FogColor) << "the first look needs no blend";
}

TEST_F(Moods, AProfileIsMendedAndFilledAsItLoads) {
  WriteAsset("Odd.json", R"({"Normal": {"FogStartDistance": 50, "FogEndDistance": 10, "MainLightIntensity": -1,
    "Tree": {"ShadowTintBlend": 3, "SaturationMultiplier": -1, "TintMultiplier": [2, 2, 2, 1]}}})");
  const auto profile = Resources::Load<StageAtmosphereProfile>("Odd");
  const StageAtmosphereModeSettings& day = profile->Resolve(static_cast<StageAtmosphereMode>(7));
  // An end nearer than the start is moved to just beyond it: 50 + 0.01. The other values are
  // limited to their ranges, while a tint of 2 is allowed to stay.
  EXPECT_DOUBLE_EQ(day.FogEndDistance, 50.01);
  EXPECT_EQ(day.MainLightIntensity, 0);
  EXPECT_EQ(day.Tree.ShadowTintBlend, 1);
  EXPECT_EQ(day.Tree.SaturationMultiplier, 0);
  EXPECT_EQ(day.Tree.TintMultiplier.r, 2);
  // The file does not mention this mode, so its settings come from defaults.
  EXPECT_EQ(profile->Resolve(StageAtmosphereMode::ChallengeNight).FogStrength, 0.85);
}

}  // namespace
}  // namespace cindervale::world
