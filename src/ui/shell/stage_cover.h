#pragma once

#include <functional>
#include <optional>

#include "engine/canvas/canvas.h"
#include "engine/canvas/fade_group.h"
#include "ui/screen/authored_binder.h"
#include "ui/screen/screen_feature.h"
#include "widgets/text_fit.h"

namespace cindervale::ui {

/// The full-screen cover that hides a change of stage and takes all input while it is up. `IGameScreen` gives the terms
/// of its handshake with the session. It runs in real time.
class StageCover final : public ScreenFeature {
 public:
  using ScreenFeature::ScreenFeature;

  /// A built canvas gets its cover when one is first wanted.
  void Bind(const AuthoredBinder& canvas);

  bool BeginStageTransitionCover(std::function<void(bool covered)> completed);
  bool RevealAfterStageTransition(std::function<void()> completed);
  void AbortStageTransition(bool settleGameplayCallbacks);
  void PlayStageTransitionPreview();
  /// Whether any of it is in sight, its word included.
  bool IsShowing() const;

 private:
  bool IsBound() const;
  bool CanPlay();
  bool TryBindStageTransitionUi();
  void BuildRuntimeStageTransitionFallback(Node& canvas);

  void PrepareStageTransitionVisual();
  void SetStageTransitionMotion();
  void AdvanceStageTransitionMotion();
  void FinishStageTransitionVisual() const;

  Routine StageTransitionCoverRoutine();
  Routine RevealStageTransitionRoutine();
  Routine StageTransitionPreviewRoutine();
  Routine FadeStageTransitionTo(double targetAlpha, double duration);
  Routine HoldStageTransition(double duration);

  Handle<Canvas> _stageTransitionCanvas;
  Handle<HitTester> _stageTransitionRaycaster;
  Handle<FadeGroup> _stageTransitionGroup;
  Handle<TextLabel> _stageTransitionLoadingText;
  /// Shrinks the loading text, dots and all, where a language makes it wider than its box.
  TextFit _loadingTextFit;
  Handle<CanvasRect> _stageTransitionAccent;
  RoutineId _stageTransitionRoutine;
  std::function<void(bool)> _stageTransitionCoverCompleted;
  std::function<void()> _stageTransitionRevealCompleted;
  /// From the session's cover until the end of its reveal.
  bool _stageTransitionOwnedByGame = false;
  bool _reportedMissingStageTransitionUi = false;
  double _stageTransitionMotionTime = 0;
};

}  // namespace cindervale::ui
