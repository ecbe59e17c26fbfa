/*
 * Answers the questions that several features ask of the shared session state, reading the live
 * record, the bound scene and the round afresh on each call. It also gathers the frame's change
 * notices into one event.
 */
#include "session/core/session_state.h"

#include <algorithm>

#include "content/local_save_service.h"
#include "content/soft_launch_content.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"

namespace cindervale::session {

PlayerProgress& SessionState::Progress() const { return LocalSaveService::Data(); }

double SessionState::PlayerDepth() const { return Stage.Player ? Stage.Player->Position().z : InitialPlayerDepth; }

float SessionState::SpeedMultiplier() const {
  const PlayerProgress& progress = Progress();
  // The boost ends on reaching the stage it names: with 10, stage 9 is still boosted and stage 10
  // is not.
  const bool boosted = progress.BoostUntilStage > 0 && progress.Stage < progress.BoostUntilStage;
  return boosted ? SoftLaunchContent::Rules().RebirthSpeedMultiplier : 1;
}

double SessionState::RoundStep() const { return Time::Delta() * (Round.Mode == RunMode::Main ? SpeedMultiplier() : 1); }

bool SessionState::IsListed(const EnemyActor* enemy) const {
  return enemy && std::ranges::any_of(*Enemies, [&](const Handle<EnemyActor>& listed) { return listed == enemy; });
}

bool SessionState::CanLeaveRound() const { return Round.Mode == RunMode::Main && !Round.Transitioning; }

IGameScreen* SessionState::ScreenUi() const { return Host.GetNode().Get<IGameScreen>(); }

IReviewPrompt* SessionState::ReviewPrompt() const { return Host.GetNode().Get<IReviewPrompt>(); }

void SessionState::PublishState() {
  // The flag is cleared before the event is raised, so a change that a listener reports waits for
  // the next publish and is not lost.
  if (std::exchange(_stateDirty, false)) Events.StateChanged.Raise();
}

}  // namespace cindervale::session
