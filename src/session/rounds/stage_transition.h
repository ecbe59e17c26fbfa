#pragma once

#include <functional>

#include "session/layer.h"

namespace cindervale::session {

struct SessionState;

/// The session's half of the cover that hides a change of stage. The new round is set up behind it and held still
/// until the screen is clear again, and until the player has answered a review prompt if one comes up.
class StageTransition {
 public:
  explicit StageTransition(SessionState& state) : _state(state) {}

  /// False when there is no screen to cover; `completed` is then never called.
  bool BeginStageTransitionCover(std::function<void(bool covered)> completed);
  /// Call before the round is set up. False when the screen cannot reveal, and the round is then not held.
  bool BeginStageTransitionReveal(bool reviewMilestone);
  /// Drops the cover and the hold. Nothing that is still pending will be heard from.
  void AbortStageTransitionForReplacementRound();

  bool HoldsMainRound() const { return _holdMainRoundForStageTransitionReveal; }

 private:
  void CompleteStageTransitionReveal();
  void ResumeAfterStageReview();

  SessionState& _state;
  bool _holdMainRoundForStageTransitionReveal = false;
  bool _stageReviewMilestone = false;
  /// Moves with every abort, so that a late review can tell that its round is gone.
  unsigned _stageReviewRevision = 0;
};

}  // namespace cindervale::session
