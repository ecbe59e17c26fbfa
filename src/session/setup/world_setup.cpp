/*
 * Finds the scene's authored parts and stores them in the shared stage bindings, then builds on
 * them. The camera, the world root and the stage definition are bound first, because the
 * environment, fog, weapon models and theme are set up afterwards. A missing required part throws
 * at once, leaving the earlier bindings in place.
 */
#include "session/setup/world_setup.h"

#include <algorithm>

#include "content/shared/player_progress.h"
#include "content/soft_launch_content.h"
#include "engine/core/errors.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/render_settings.h"
#include "engine/scene/scene.h"
#include "session/combat/combat.h"
#include "session/core/session_state.h"
#include "world/atmosphere/mobile_curve_fog_controller.h"
#include "world/audio/game_audio.h"
#include "world/audio/game_audio_service.h"
#include "world/battle_view/soft_launch_battle_view.h"

namespace cindervale::session {
namespace {

constexpr double MinimumShadowDistance = 26;

template <class T>
T& Require(T* part, const char* complaint) {
  if (!part) throw InvalidOperationError(complaint);
  return *part;
}

void BindSun() {
  RenderSettings& settings = RenderSettings::Current();
  settings.sun = Require(Scene::Find<Light>(), "SampleScene must contain its authored Directional Light.");
  // Raises a short distance but never lowers a long one: 20 becomes 26, while 40 stays 40.
  settings.shadowDistance = std::max(settings.shadowDistance, MinimumShadowDistance);
}

}  // namespace

void SetupWorld(SessionState& state, Combat& combat) {
  Node& node = state.Host.GetNode();
  StageBindings& stage = state.Stage;

  stage.MainCamera = Require(Camera::Main(), "SampleScene must contain its authored Main Camera.");
  // The player is the camera's own node, so moving or turning one moves or turns the other.
  stage.Player = stage.MainCamera->GetNode();
  combat.camera.Reset();

  node.GetOrAdd<SoftLaunchBattleView>().UseSurroundings({.camera = stage.MainCamera, .audio = GameAudio::Service()});
  stage.WorldRoot = Require(node.Find("World"), "SampleScene must contain the authored World hierarchy.");
  stage.Definition = SoftLaunchContent::GetStage(state.Progress().Stage);
  BindSun();

  combat.stage.LoadAuthoredStageEnvironment();
  // The fog is optional, so its absence does not throw. The treadmill is passed as it stands now,
  // which is why this comes after the environment is loaded.
  if (auto* fog = stage.WorldRoot->Get<MobileCurveFogController>()) {
    fog->UseSurroundings({.run = state.Host, .streamer = stage.GroundTreadmill});
  }
  combat.rig.BuildWeaponModels();
  combat.stage.ApplyTheme();
}

}  // namespace cindervale::session
