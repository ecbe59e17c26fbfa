/*
 * Passes cover and reveal requests to the screen and keeps the hold that a new main round starts
 * with. A successful reveal leads to CompleteStageTransitionReveal, which may ask for a review,
 * and then to ResumeAfterStageReview, which frees the round. An abort clears this state and
 * outdates a review still pending.
 */
#include "session/rounds/stage_transition.h"

#include "session/core/session_state.h"

namespace cindervale::session {

bool StageTransition::BeginStageTransitionCover(std::function<void(bool)> completed) {
  IGameScreen* const screen = _state.ScreenUi();
  return screen && screen->BeginStageTransitionCover(_state.WhileAlive(std::move(completed)));
}

bool StageTransition::BeginStageTransitionReveal(bool reviewMilestone) {
  IGameScreen* const screen = _state.ScreenUi();
  if (!screen) return false;

  _stageReviewMilestone = reviewMilestone;
  // Set before the call, so that a completion arriving during it can clear the hold and not have
  // it set again afterwards.
  _holdMainRoundForStageTransitionReveal = true;
  if (screen->RevealAfterStageTransition(_state.WhileAlive([this] { CompleteStageTransitionReveal(); }))) return true;
  _holdMainRoundForStageTransitionReveal = false;
  return false;
}

void StageTransition::AbortStageTransitionForReplacementRound() {
  _holdMainRoundForStageTransitionReveal = false;
  _stageReviewMilestone = false;
  ++_stageReviewRevision;
  if (IGameScreen* const screen = _state.ScreenUi()) screen->AbortStageTransition(false);
}

void StageTransition::CompleteStageTransitionReveal() {
  // The callback remembers the revision it began with. If that was 3 and an abort has made it 4,
  // the late answer is ignored and cannot free the newer round.
  const auto afterReview = _state.WhileAlive([this, revision = _stageReviewRevision] {
    if (revision == _stageReviewRevision) ResumeAfterStageReview();
  });

  // The exchange clears the milestone as it is read, so one reveal asks for at most one review.
  IReviewPrompt* const prompt = std::exchange(_stageReviewMilestone, false) ? _state.ReviewPrompt() : nullptr;
  if (!prompt || !prompt->TryRequestReview(afterReview)) ResumeAfterStageReview();
}

void StageTransition::ResumeAfterStageReview() {
  _holdMainRoundForStageTransitionReveal = false;
  // The hold is already gone by now, but a side mode's round, or one not yet spawned, keeps its
  // own transition flag.
  if (_state.Round.Mode != RunMode::Main || !_state.Round.RoundSpawned) return;
  _state.Round.Transitioning = false;
  _state.NotifyState();
}

}  // namespace cindervale::session
