#pragma once

#include <functional>

#include "content/shared/enums.h"
#include "engine/scene/component.h"
#include "session/layer.h"

namespace cindervale::content {
struct PlayerProgress;
}  // namespace cindervale::content

// The two components that share the session's node, and what they read of the session. It finds them by these
// interfaces and runs without either.
namespace cindervale::session {

/// What the session asks of the screen.
class IGameScreen {
 public:
  /// Fades the cover in, then completes with true; with false if the cover is dropped with its callbacks settled.
  /// When it cannot start it answers false and never completes.
  virtual bool BeginStageTransitionCover(std::function<void(bool covered)> completed) = 0;
  /// Fades out a cover that the session began. When it cannot start it answers false and never completes.
  virtual bool RevealAfterStageTransition(std::function<void()> completed) = 0;
  /// Hides the cover at once. The pending completions are called only when asked for.
  virtual void AbortStageTransition(bool settleGameplayCallbacks) = 0;
  virtual bool IsBlockingPopupOpen() const = 0;

 protected:
  ~IGameScreen() = default;
};

/// What the session asks of the games service.
class IReviewPrompt {
 public:
  /// A main round was won and saved.
  virtual void RecordCompletedRound() = 0;
  /// True if a review began; only then is `finished` called.
  virtual bool TryRequestReview(std::function<void()> finished) = 0;

 protected:
  ~IReviewPrompt() = default;
};

/// What the games service reads of the session.
class IGameSession {
 public:
  virtual RunMode Mode() const = 0;
  /// A reload or a reset replaces it: do not keep the reference.
  virtual PlayerProgress& Progress() const = 0;

 protected:
  ~IGameSession() = default;
};

/// What the session adds to its node before the first frame, in this order, where the node lacks it.
struct SessionCompanions {
  /// Makes an `IReviewPrompt`.
  static inline Component::Factory GamesService = nullptr;
  /// Makes an `IGameScreen`.
  static inline Component::Factory ScreenUi = nullptr;

  static void Reset() { GamesService = ScreenUi = nullptr; }
};

}  // namespace cindervale::session
