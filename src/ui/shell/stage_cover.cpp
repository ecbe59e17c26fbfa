/*
 * Covers the screen during a stage change with a fade to dark, a moving loading line and a fade
 * back. The game starts the cover, waits for its callback, changes the stage and then asks for the
 * reveal, which is refused unless the game owns the cover. Cover, reveal and preview share one
 * routine slot, so at most one of them runs. The widgets are bound on demand, from the authored
 * canvas or from a fallback built under the same names. Fades and motion use unscaled time.
 */
#include "ui/shell/stage_cover.h"

#include <cmath>
#include <string>
#include <utility>

#include "content/lan.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "ui/screen/screen.h"
#include "ui/screen/screen_layers.h"
#include "ui/screen/widget_factory.h"
#include "widgets/ui_lan.h"
#include "world/audio/game_audio.h"

namespace cindervale::ui {
namespace {

constexpr double StageTransitionFadeInSeconds = 0.28;
// Counted from the request for the reveal, so it adds to the time the game took in the dark.
constexpr double StageTransitionBlackHoldSeconds = 0.42;
constexpr double StageTransitionFadeOutSeconds = 0.32;
// For the preview, which has no game work to wait for.
constexpr double StageTransitionPreviewHoldSeconds = 0.68;
constexpr std::string_view StageTransitionLoadingLocalizationKey = "UI.StageTransition.Loading";

constexpr std::string_view CoverName = "StageTransitionLoading";
constexpr Color CoverColor{0.012f, 0.016f, 0.024f, 1};
constexpr Color AccentColor = Color::Hex(0xF1C15B);

constexpr double SecondsPerDot = 0.24;
constexpr int MaxDots = 3;
constexpr double AccentPulseRate = 4.8;
constexpr double NarrowestAccent = 0.38;
// As wide as the authored cover's, so that the English text fits at its full size.
constexpr double LoadingTextHalfWidth = 450;

}  // namespace

void StageCover::Bind(const AuthoredBinder& canvas) {
  const AuthoredBinder cover = canvas.At(CoverName);
  _stageTransitionCanvas = cover.Get<Canvas>();
  _stageTransitionRaycaster = cover.Get<HitTester>();
  _stageTransitionGroup = cover.Get<FadeGroup>();
  _stageTransitionLoadingText = cover.Find<TextLabel>("LoadingText");
  _stageTransitionAccent = cover.Find<CanvasRect>("LoadingAccent");
}

// False means that nothing started and `completed` will not be called, so the caller has to go on
// without a cover. Otherwise it gets true once the screen is dark, or false if an abort settles it
// first.
bool StageCover::BeginStageTransitionCover(std::function<void(bool)> completed) {
  if (!CanPlay()) return false;

  // Comes before the new state is set, as it clears the ownership and both callbacks. An earlier
  // transition gets its answer here.
  AbortStageTransition(true);
  _stageTransitionOwnedByGame = true;
  _stageTransitionCoverCompleted = std::move(completed);
  _stageTransitionRoutine = Ui().Host().StartRoutine(StageTransitionCoverRoutine());
  return true;
}

bool StageCover::RevealAfterStageTransition(std::function<void()> completed) {
  // Ownership lasts from the start of the cover to the end of the reveal or an abort.
  if (!CanPlay() || !_stageTransitionOwnedByGame) return false;

  _stageTransitionRoutine.Stop();
  _stageTransitionRevealCompleted = std::move(completed);
  _stageTransitionRoutine = Ui().Host().StartRoutine(RevealStageTransitionRoutine());
  return true;
}

// Stops whatever runs and hides the cover at once. The callbacks are moved out and the state is
// cleared before either is called, so a callback can begin a new transition without having it
// wiped afterwards. The reveal's callback takes no result, so after an abort it is called just as
// after a finished reveal.
void StageCover::AbortStageTransition(bool settleGameplayCallbacks) {
  _stageTransitionRoutine.Stop();
  const auto coverCompleted = std::exchange(_stageTransitionCoverCompleted, {});
  const auto revealCompleted = std::exchange(_stageTransitionRevealCompleted, {});
  _stageTransitionOwnedByGame = false;
  FinishStageTransitionVisual();

  if (!settleGameplayCallbacks) return;
  if (coverCompleted) coverCompleted(false);
  if (revealCompleted) revealCompleted();
}

// Goes by the alpha, so a preview counts as well.
bool StageCover::IsShowing() const { return _stageTransitionGroup && _stageTransitionGroup->Alpha() > 0; }

void StageCover::PlayStageTransitionPreview() {
  // A preview gives way to the game's transition but restarts one that is already playing.
  if (_stageTransitionOwnedByGame || !CanPlay()) return;

  AbortStageTransition(false);
  _stageTransitionRoutine = Ui().Host().StartRoutine(StageTransitionPreviewRoutine());
}

bool StageCover::IsBound() const {
  return _stageTransitionCanvas && _stageTransitionRaycaster && _stageTransitionGroup && _stageTransitionLoadingText &&
         _stageTransitionAccent;
}

// Not a plain query: it may bind the widgets or build the fallback. The host is checked first, so
// neither happens while it is inactive.
bool StageCover::CanPlay() { return Ui().Host().IsActiveAndEnabled() && TryBindStageTransitionUi(); }

bool StageCover::TryBindStageTransitionUi() {
  if (IsBound()) return true;
  Node* canvas = Ui().CanvasNode();
  if (!canvas) return false;

  const bool authored = Ui().UsesAuthoredHierarchy();
  // An authored canvas is never patched with the fallback; a missing part there is logged below
  // instead.
  if (!authored && !canvas->Find(CoverName)) BuildRuntimeStageTransitionFallback(*canvas);
  Bind(AuthoredBinder(canvas, nullptr));
  if (IsBound()) return true;

  // Binding is tried again on each call, but the message is logged once per StageCover.
  if (authored && !std::exchange(_reportedMissingStageTransitionUi, true)) {
    Log::Error(
        "Authored MainUI is missing StageTransitionLoading or one of its Canvas, HitTester, FadeGroup, LoadingText and "
        "LoadingAccent components.");
  }
  return false;
}

void StageCover::BuildRuntimeStageTransitionFallback(Node& canvas) {
  WidgetFactory& widgets = Widgets();
  Node& cover = widgets.Stretch(widgets.CreateImage(CoverName, canvas, CoverColor)).GetNode();
  RaiseToLayer(cover, StageCoverSortingOrder);
  cover.GetOrAdd<HitTester>();
  FadeGroup& group = cover.GetOrAdd<FadeGroup>();
  // Starts invisible and lets hits through, so it can lie over the HUD until
  // PrepareStageTransitionVisual turns it on.
  group.SetAlpha(0);
  group.SetInteractable(false);
  group.SetBlocksHits(false);

  const Vec2 center(0.5, 0.5);
  TextLabel& text =
      widgets.CreateText("LoadingText", cover, Lan::Get(StageTransitionLoadingLocalizationKey), 54, Cream);
  widgets.Pin(text, center, center, {-LoadingTextHalfWidth, -20}, {LoadingTextHalfWidth, 70});
  text.SetCharacterSpacing(8);
  text.SetWrap(false);
  text.GetNode().GetOrAdd<UiLan>().SetKey(StageTransitionLoadingLocalizationKey);

  Image& accent = widgets.IgnoreHits(widgets.CreateImage("LoadingAccent", cover, AccentColor));
  // A bar of 200 by 6 whose upper edge lies 22 below the text's box.
  widgets.Pin(accent, center, center, {-100, -48}, {100, -42});
}

void StageCover::PrepareStageTransitionVisual() {
  _stageTransitionMotionTime = 0;
  Node& cover = _stageTransitionGroup->GetNode();
  cover.MoveToLast();
  cover.SetActive(true);
  RaiseToLayer(cover, StageCoverSortingOrder);
  _stageTransitionGroup->SetInteractable(true);
  // Blocks hits before the fade begins, so the HUD cannot be tapped through a cover that is still
  // faint.
  _stageTransitionGroup->SetBlocksHits(true);
  SetStageTransitionMotion();
}

void StageCover::SetStageTransitionMotion() {
  const double t = _stageTransitionMotionTime;
  // One to three dots in turn: 0.5 s is 2.08 steps and gives three dots, 0.8 s is 3.33 steps,
  // which wraps to 0.33 and gives one.
  const auto dots = static_cast<std::size_t>(std::fmod(t / SecondsPerDot, MaxDots)) + 1;
  const std::string loading = Lan::Get(StageTransitionLoadingLocalizationKey);
  _stageTransitionLoadingText->SetText(loading + std::string(dots, '.'));
  // Fitted to the text with all three dots, so that the size stays the same as they come and go.
  _loadingTextFit.Apply(*_stageTransitionLoadingText, loading + std::string(MaxDots, '.'));

  Node& accent = _stageTransitionAccent->GetNode();
  Vec3 scale = accent.LocalScale();
  // The sine is mapped to 0..1 first, so the width swings between 0.38 and 1 and is 0.69 at the
  // start.
  scale.x = Lerp(NarrowestAccent, 1, 0.5 + 0.5 * std::sin(AccentPulseRate * t));
  accent.SetLocalScale(scale);
}

void StageCover::AdvanceStageTransitionMotion() {
  _stageTransitionMotionTime += Time::UnscaledDelta();
  SetStageTransitionMotion();
}

// Checks its handles because an abort can come before anything is bound. The text goes back to the
// plain wording without dots.
void StageCover::FinishStageTransitionVisual() const {
  if (_stageTransitionGroup) {
    _stageTransitionGroup->SetAlpha(0);
    _stageTransitionGroup->SetInteractable(false);
    _stageTransitionGroup->SetBlocksHits(false);
  }
  if (_stageTransitionLoadingText) {
    _stageTransitionLoadingText->SetText(Lan::Get(StageTransitionLoadingLocalizationKey));
  }
}

Routine StageCover::StageTransitionCoverRoutine() {
  PrepareStageTransitionVisual();
  GameAudio::Play(Sfx::StageCover);
  co_await FadeStageTransitionTo(1, StageTransitionFadeInSeconds);

  // Emptied before the callback, which may ask for the reveal at once. That stops whatever is in
  // the slot, and here it would be the routine that is making the call.
  _stageTransitionRoutine = {};
  if (const auto completed = std::exchange(_stageTransitionCoverCompleted, {})) completed(true);
}

// Does not prepare the visual again, so the dots and the accent carry on from where the cover left
// them.
Routine StageCover::RevealStageTransitionRoutine() {
  co_await HoldStageTransition(StageTransitionBlackHoldSeconds);
  GameAudio::Play(Sfx::StageReveal);
  co_await FadeStageTransitionTo(0, StageTransitionFadeOutSeconds);
  FinishStageTransitionVisual();

  _stageTransitionRoutine = {};
  // Given up before the callback, so that the callback can begin the next transition as if none
  // had been running.
  _stageTransitionOwnedByGame = false;
  if (const auto completed = std::exchange(_stageTransitionRevealCompleted, {})) completed();
}

// The cover and the reveal in one go, without ownership or callbacks.
Routine StageCover::StageTransitionPreviewRoutine() {
  PrepareStageTransitionVisual();
  GameAudio::Play(Sfx::StageCover);
  co_await FadeStageTransitionTo(1, StageTransitionFadeInSeconds);
  co_await HoldStageTransition(StageTransitionPreviewHoldSeconds);
  GameAudio::Play(Sfx::StageReveal);
  co_await FadeStageTransitionTo(0, StageTransitionFadeOutSeconds);
  FinishStageTransitionVisual();
}

Routine StageCover::FadeStageTransitionTo(double targetAlpha, double duration) {
  // Starts from the present alpha, so the fade does not jump if the cover is already partly
  // visible.
  const double startAlpha = _stageTransitionGroup->Alpha();
  for (double elapsed = 0; elapsed < duration;) {
    AdvanceStageTransitionMotion();
    // Time is added before the first wait, so the first step shows at once. Frames of 0.1 s take a
    // fade of 0.28 s to 0.1, 0.2 and 0.3, three steps in all.
    elapsed += Time::UnscaledDelta();
    _stageTransitionGroup->SetAlpha(SmoothStep(startAlpha, targetAlpha, elapsed / duration));
    co_await NextFrame{};
  }
  // Sets the exact end value, also for a duration of zero, when the loop does not run.
  _stageTransitionGroup->SetAlpha(targetAlpha);
}

// Leaves the alpha alone and keeps the loading line moving, so that the wait does not look frozen.
Routine StageCover::HoldStageTransition(double duration) {
  for (double elapsed = 0; elapsed < duration;) {
    AdvanceStageTransitionMotion();
    elapsed += Time::UnscaledDelta();
    co_await NextFrame{};
  }
}

}  // namespace cindervale::ui
