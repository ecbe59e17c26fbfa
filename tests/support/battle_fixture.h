/*
 * Gives tests of the game world a camera, a recording audio device, a live battle view and enemies
 * that report back to the fixture. Spawn creates an enemy with the fixture as its owner, and the
 * owner callbacks count its attacks and its death. Tests then look for nodes by the start of their
 * names and for sounds by their clips. The world's static state is reset for each test, and
 * replacing the art catalogue resets the cached art as well.
 */
#pragma once

#include <algorithm>

#include "engine/render/bend.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "support/content_fixture.h"
#include "support/recording_audio_device.h"
#include "support/sfx_clips.h"
#include "support/shipped_art.h"
#include "widgets/runtime_haptics.h"
#include "widgets/ui_motion_catalog.h"
#include "world/art/world_art.h"
#include "world/audio/game_audio.h"
#include "world/audio/game_audio_service.h"
#include "world/battle_view/soft_launch_battle_view.h"
#include "world/effects/effect_surroundings.h"
#include "world/enemies/enemy_actor.h"
#include "world/world_setup.h"

namespace cindervale::test {

// Allows for rounding: a point less than 0.001 away from the expected one matches.
MATCHER_P(IsAt, expected, "") { return engine::Length(arg - expected) < 1e-3; }

/// A battle view with the shipped art and sound, on a flat road, seen from 2 above the origin. It owns the enemies.
class BattleTest : public ContentTest, public world::EnemyOwner {
 protected:
  struct EnemySetup {
    engine::Vec3 at{0, 0, 10};
    double health = 100;
    bool boss = false;
    double walkInScale = 1;
    int id = 0;
    int shape = 0;
  };

  // The members below are initialised before this body runs, so the camera, the host and the view
  // already exist here.
  BattleTest() {
    world::RegisterWorldComponents();
    world::ResetWorldStatics();
    ui::UiMotionCatalog::ResetRuntimeCache();
    ui::RuntimeHaptics::ResetStatics();
    camera.GetNode().SetPosition({0, 2, 0});
    world::GameAudio::Initialize(host);
    // Has to follow GameAudio::Initialize, because Effects() passes on the audio service.
    view.UseSurroundings(Effects());
  }

  // A fatal failure or a skip in SetUp keeps the test body from running.
  void SetUp() override { RequireShippedCatalogue(); }

  void OnEnemyAttackImpact(world::EnemyActor&) override { ++impacts; }
  void OnEnemyKilled(world::EnemyActor&) override { ++kills; }

  world::EnemyActor& Spawn(const EnemySetup& setup) {
    engine::Node& node = engine::Node::Create("Enemy");
    node.SetPosition(setup.at);
    auto& enemy = node.Add<world::EnemyActor>();
    // Passing this as the owner is what brings impacts and kills back to the counters.
    enemy.Initialize(this, Surroundings(), {.Id = setup.id, .Shape = setup.shape},
                     content::InfiniteNumber::FromDouble(setup.health), 5, setup.boss, setup.walkInScale);
    enemies->emplace_back(enemy);
    return enemy;
  }

  world::EffectSurroundings Effects() { return {.camera = camera, .audio = world::GameAudio::Service()}; }
  /// The view that is live, which a test may have destroyed.
  world::EnemySurroundings Surroundings() { return {Effects(), world::SoftLaunchBattleView::Instance()}; }

  /// Puts a catalogue with these members in place of the shipped one.
  world::WorldArtCatalog& UseCatalog(const std::string& members) {
    // A new number for each call, so a second catalogue in the same test does not reuse the path
    // of the first.
    const std::string path = "Catalog" + std::to_string(++_catalogs);
    WriteAsset(path + ".json", "{" + members + "}");
    engine::Resources::Provide(world::WorldArtCatalog::ResourcesPath, world::WorldArtCatalog::LoadResource(path));
    // Reset only after the new catalogue is provided, so that the lookup in the next line finds it
    // and not the cached one.
    world::WorldArt::ResetStatics();
    return *world::WorldArt::Catalog();
  }

  static void BendRoad(double curvature, double maxDrop) {
    // These are global shader values, so the bend applies to whatever reads them and not to one
    // object. The axis is z, the direction of the road.
    engine::ShaderGlobals().SetVector(engine::Bend::AxisId, {0, 0, 1, 0});
    engine::ShaderGlobals().SetVector(engine::Bend::ParametersId, {curvature, 0, maxDrop, 1});
  }

  int TimesHeard(world::Sfx id) const {
    return std::ranges::count_if(audio.oneShots, [&](const auto& shot) { return IsClipOf(id, shot.clip); });
  }

  /// In the order of the tree.
  static std::vector<engine::Node*> NodesNamed(std::string_view prefix,
                                               engine::Search search = engine::Search::ActiveOnly,
                                               const engine::Node& under = engine::Scene::Root()) {
    std::vector<engine::Node*> found;
    for (engine::Node* child : under.Children()) {
      // Skips the whole branch: an active node beneath an inactive one is not found either.
      if (search == engine::Search::ActiveOnly && !child->IsActiveSelf()) continue;
      // Added before its own descendants, which gives the order of the tree. A prefix "Enemy" also
      // finds "EnemyShadow".
      if (child->Name().starts_with(prefix)) found.push_back(child);
      std::ranges::copy(NodesNamed(prefix, search, *child), std::back_inserter(found));
    }
    return found;
  }
  // Throws std::out_of_range when no active node has such a name.
  static engine::Node& NodeNamed(std::string_view prefix) { return *NodesNamed(prefix).at(0); }

  RecordingAudioDevice audio;
  engine::Camera& camera = engine::Node::Create("Camera").Add<engine::Camera>();
  engine::Node& host = engine::Node::Create("Session");
  // Must stay below host, which it is added to during initialisation.
  world::SoftLaunchBattleView& view = host.Add<world::SoftLaunchBattleView>();
  std::shared_ptr<world::EnemyList> enemies = std::make_shared<world::EnemyList>();
  int impacts = 0;
  int kills = 0;

 private:
  int _catalogs = 0;
};

}  // namespace cindervale::test
