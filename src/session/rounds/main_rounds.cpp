/*
 * Sets up main rounds from the saved stage and round, and empties the field when another mode
 * takes over. BeginMainRound stops running work, clears what the last round left, binds the stage
 * and its theme, and only then has InitializeMainRound open the round and spawn its crowd. The
 * mode in the shared round state decides whether ActiveSideMode hands out the rules last given to
 * LeaveFor.
 */
#include "session/rounds/main_rounds.h"

#include "content/shared/player_progress.h"
#include "content/soft_launch_content.h"
#include "engine/core/saturate.h"
#include "engine/scene/node.h"
#include "ports/publisher_analytics.h"
#include "session/combat/combat.h"
#include "session/core/session_state.h"
#include "session/rounds/encounter.h"
#include "session/rounds/main_crowd.h"
#include "session/rounds/stage_transition.h"
#include "world/audio/game_audio.h"
#include "world/enemies/enemy_actor.h"
#include "world/scenery/stage1_environment_streamer.h"

namespace cindervale::session {

// A round beyond the last also counts: with 10 rounds a stage, both 10 and a saved 11 would be
// boss rounds.
bool IsBossRound(const SessionState& state) { return state.Progress().Round >= SoftLaunchContent::RoundsPerStage(); }

void MainRounds::BeginMainRound(bool preserveStageTransition) {
  // An abort would drop the hold that InitializeMainRound reads further down, so a caller that has
  // just begun a reveal passes true.
  if (!preserveStageTransition) _transition.AbortStageTransitionForReplacementRound();
  _state.Host.StopAllRoutines();
  _encounter.PrepareApproach();

  _state.Round.Mode = RunMode::Main;
  ClearField();
  _combat.firing.ResetWeaponRuntimeState();

  const PlayerProgress& progress = _state.Progress();
  _state.Stage.Definition = SoftLaunchContent::GetStage(progress.Stage);
  _combat.stage.ApplyTheme();
  GameAudio::PlayBgm(BgmTrack::Main);

  InitializeMainRound();
  PublisherAnalytics::BeginRound(progress.Stage, progress.Round);
}

void MainRounds::LeaveFor(RunMode mode, SideMode& rules) {
  PublisherAnalytics::EndRound("quit");
  _state.Round.Mode = mode;
  // Only the address is kept, so `rules` must outlive its use here. It is not reset when the main
  // mode returns; ActiveSideMode hides it by checking the mode.
  _sideMode = &rules;
  ClearField();
  _state.Stage.Definition = SoftLaunchContent::GetStage(_state.Progress().Stage);
  _state.NotifyState();
}

SideMode* MainRounds::ActiveSideMode() const { return _state.Round.Mode == RunMode::Main ? nullptr : _sideMode; }

void MainRounds::ClearField() {
  _state.Round.Close();
  _combat.firing.CancelPendingWeaponShots();
  _crowd.Forget();
  for (const auto& enemy : *_state.Enemies) {
    // Nodes are destroyed before the list is emptied, since the list is what leads to them here.
    // Empty entries are skipped.
    if (enemy) enemy->GetNode().Destroy();
  }
  _state.Enemies->clear();
}

void MainRounds::ShowLandmark(bool challengeActive) {
  if (const auto& scenery = _state.Stage.GroundTreadmill) {
    scenery->SetEncounterPresentation(_state.Progress().Stage, IsBossRound(_state), challengeActive);
  }
}

void MainRounds::InitializeMainRound() {
  const PlayerProgress& progress = _state.Progress();
  const bool bossRound = IsBossRound(_state);
  // Saturating arithmetic pins a huge wave at the integer limit, where plain multiplication could
  // overflow.
  const int count = SaturatingMultiply(SoftLaunchContent::MainWaveEnemyCount(progress.Stage, progress.Round),
                                       SoftLaunchContent::Rules().MainWaveCrowdMultiplier);
  ShowLandmark(false);

  RoundState& round = _state.Round;
  // The boss is counted on top of the crowd: 30 regular enemies and a boss open a round of 31.
  round.Open(SaturatingAdd(count, bossRound ? 1 : 0), SoftLaunchContent::RoundDuration());
  round.Transitioning = _transition.HoldsMainRound();
  round.WaveEngaged = false;

  _crowd.Spawn(count, bossRound);
  _state.NotifyState();
}

}  // namespace cindervale::session
