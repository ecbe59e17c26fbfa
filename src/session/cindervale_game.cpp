/*
 * Drives the session through its component's life, with all features and shared state held in one
 * `SessionFeatures`. Waking loads content and record and sets up the world; starting adds the
 * companions and begins the first round. Each update ticks the clocks and input, fights if a round
 * is running, draws the view and then settles a timeout, and the late update publishes the result.
 * Losing the foreground and quitting both save.
 */
#include "session/cindervale_game.h"

#include "content/local_save_service.h"
#include "content/soft_launch_content.h"
#include "engine/core/application.h"
#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "ports/publisher_analytics.h"
#include "session/session_features.h"
#include "session/setup/world_setup.h"
#include "world/audio/game_audio.h"

// The session's life and its frame. What the screen may ask of it is in "cindervale_game_commands.cpp".
namespace cindervale::session {
namespace {

constexpr int TargetFrameRate = 60;

// Does nothing without a factory, and leaves a component that already offers the interface in
// place, so the node does not get a second one.
template <class Interface>
void AddIfMissing(Node& node, Component::Factory factory) {
  if (factory && !node.Get<Interface>()) node.Add(factory);
}

void Fight(SessionFeatures& game) {
  const double step = game.state.RoundStep();
  // Clock and encounter use the same step. With 0.01 s left and a step of 0.03 the time becomes
  // -0.02; it is not clamped here.
  game.state.Round.Time -= step;
  // Shots are fired only when the encounter's update answers true; the crowd's trail is updated
  // either way.
  if (game.encounter.UpdateEncounter(step)) game.combat.firing.UpdateFiring(step);
  game.crowd.UpdateMainCrowdTrail();
}

/// On the frame's own time: a rebirth's boost does not hurry the view.
void Present(SessionFeatures& game) {
  Combat& combat = game.combat;
  combat.camera.UpdateAttackCamera(Time::Delta());
  combat.manualAim.RefreshManualAimWorldPoints();
  combat.reticles.UpdateAimFeedback(Time::Delta());
  game.encounter.UpdateStageCombatPresentation();
  combat.motion.UpdateWeaponPresentation(Time::Delta());
}

}  // namespace

CindervaleGame::CindervaleGame() : _features(std::make_unique<SessionFeatures>(*this, *this)) {}

// Defined here because `SessionFeatures` is complete here; the header only declares it, and
// `unique_ptr` cannot delete an incomplete type.
CindervaleGame::~CindervaleGame() = default;

void CindervaleGame::OnWake() {
  // The order matters: content comes before the save, and the save before the features that work
  // from the player's record.
  SoftLaunchContent::EnsureInitialized();
  LocalSaveService::Load();
  _features->expansion.InitializeExpansion();

  Application::Current().targetFrameRate = TargetFrameRate;
  Application::Current().keepScreenAwake = true;
  GameAudio::Initialize(GetNode());
  SetupWorld(_features->state, _features->combat);
}

void CindervaleGame::OnStart() {
  AddIfMissing<IReviewPrompt>(GetNode(), SessionCompanions::GamesService);
  AddIfMissing<IGameScreen>(GetNode(), SessionCompanions::ScreenUi);
  _features->leaderboard.InitializeLeaderboard();
  _features->rounds.BeginMainRound();
}

void CindervaleGame::OnUpdate() {
  SessionFeatures& game = *_features;
  game.leaderboard.TickLeaderboard();
  // Unscaled time keeps the expansion clock and the autosave at real pace whatever the game's time
  // scale.
  game.expansion.UpdateExpansion(Time::UnscaledDelta());
  game.combat.manualAim.UpdateManualAimInput();
  game.state.Saver.UpdateAutosave(Time::UnscaledDelta());

  if (game.state.Round.IsRunning()) {
    Fight(game);
  } else {
    game.combat.camera.SetPlayerIdlePose(Time::Delta());
  }
  Present(game);
  // Comes after the fight, so a kill in the round's last frame is dealt with before the timeout is
  // judged.
  game.ending.ResolveRoundTimeout();
}

void CindervaleGame::OnLateUpdate() { _features->state.PublishState(); }

void CindervaleGame::OnPause(bool paused) {
  if (paused) _features->state.Saver.SaveSilently();
}

void CindervaleGame::OnFocus(bool focused) {
  if (!focused) _features->state.Saver.SaveSilently();
}

// A successful save leaves `quitFailure` untouched. Otherwise the text depends on whether an
// earlier save exists to fall back on.
void CindervaleGame::OnQuit() {
  if (_features->state.Saver.SaveSilently()) return;
  // On a first run whose every save failed there is no good save for the path to keep.
  Application::Current().quitFailure =
      LocalSaveService::HasSaveFile()
          ? Format(
                "what was played since the last good save is lost; {0} keeps that save, and the log says what went "
                "wrong",
                LocalSaveService::SaveFilePath())
          : Format("nothing was saved, as {0} could not be written; the log says what went wrong",
                   LocalSaveService::SaveFilePath());
}

void CindervaleGame::OnDestroy() {
  PublisherAnalytics::EndRound("quit");
  // They report to this session, and may outlast it if only the component goes.
  _features->rounds.ClearField();
}

}  // namespace cindervale::session
