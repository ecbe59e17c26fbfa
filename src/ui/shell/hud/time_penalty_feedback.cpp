/*
 * Shows the player that round time was just taken away: a trail shrinks along the time bar, a
 * label names the seconds lost, a leak effect plays and the bar's fill flashes. The game's penalty
 * event starts it all through ShowTimePenalty, and UpdateTimePenaltyFeedback carries it on until
 * it has run out or the round changes. Every frame's look is computed from the elapsed time and a
 * captured resting look, so nothing drifts over repeated penalties. StatusHud must have its time
 * bar before this class binds, because everything hangs on that bar.
 */
#include "ui/shell/hud/time_penalty_feedback.h"

#include <algorithm>

#include "content/shared/player_progress.h"
#include "engine/core/format.h"
#include "engine/core/time.h"
#include "session/cindervale_game.h"
#include "ui/screen/screen.h"
#include "ui/screen/widget_factory.h"
#include "widgets/easing.h"

namespace cindervale::ui {
namespace {

// The trail stands still for 0.16 seconds and then shrinks for 0.44, so it is gone after 0.6.
constexpr double TimePenaltyTrailHoldSeconds = 0.16;
constexpr double TimePenaltyTrailShrinkSeconds = 0.44;
constexpr double TimePenaltyMinimumTrailWidth = 8;
constexpr Color TimePenaltyRed{1, 0.2f, 0.24f, 1};

/// Penalties this close together add up in the label.
constexpr double ComboSeconds = 0.25;
constexpr double RefillTolerance = 0.01;

// A share of the label's life, not seconds.
constexpr double LabelFadeStart = 0.55;
constexpr double LabelDrift = 24;
constexpr double LabelSwell = 0.18;
constexpr double LabelSettleSeconds = 0.32;

}  // namespace

void TimePenaltyFeedback::Bind(const AuthoredBinder& hud) {
  const CanvasRect* fill = _status.TimeFill();
  const AuthoredBinder root = hud.For(fill ? fill->Parent() : nullptr).At("TimePenaltyFeedback");
  auto* rect = root.Get<CanvasRect>();
  auto* trail = root.Find<Image>("TimePenaltyTrail");
  auto* leak = root.Find<UiTimeLeakFeedback>("TimePenaltyLeak");
  auto* label = root.Find<TextLabel>("TimePenaltyLabel");
  // The members are set only once all four pieces are found, so a partly authored canvas leaves
  // none of them bound.
  if (!rect || !trail || !leak || !label) return;

  _timePenaltyRoot = rect;
  _timePenaltyTrail = trail;
  _timePenaltyLeak = leak;
  _timePenaltyLabel = label;
  CaptureTimePenaltyPresentation();
}

void TimePenaltyFeedback::Subscribe(CindervaleGame& game) {
  Listen(game.TimePenaltyApplied, [this](double seconds) { ShowTimePenalty(seconds); });
}

void TimePenaltyFeedback::ShowTimePenalty(double seconds) {
  CanvasRect* fill = _status.TimeFill();
  // With the screen or the bar inactive, the penalty gets no feedback, not even later.
  if (!Ui().Host().IsActiveAndEnabled() || !fill || !fill->GetNode().IsActiveInHierarchy()) return;
  // On a built HUD the pieces are made at the first penalty that can be shown. An authored HUD is
  // never added to.
  if (!IsComplete() && !Ui().UsesAuthoredHierarchy() && fill->Parent()) BuildTimePenaltyFeedback(*fill->Parent());
  if (!IsComplete()) return;

  // The game's clock has already lost the seconds, so they are added back to find where the bar
  // stood. With 12 of 30 seconds left after losing 3, the trail starts at 0.5 and the bar at 0.4.
  _timePenaltyTrailFrom = StatusHud::TimeFraction(Game(), seconds);
  if (_timePenaltyTrail->GetNode().IsActiveInHierarchy()) {
    // A trail still on screen keeps its right edge if that lies further out, so a second penalty
    // doesn't make it jump back.
    _timePenaltyTrailFrom = std::max(_timePenaltyTrailFrom, _timePenaltyTrail->GetRect().AnchorMax().x);
  }
  // Reads the time since the last penalty, so it must come before the reset below. Two penalties
  // of 0.05 that are 0.1 seconds apart show as -0.1s.
  _timePenaltyTotal = seconds + (_timePenaltyElapsed < ComboSeconds ? _timePenaltyTotal : 0);
  _timePenaltyElapsed = 0;
  _timePenaltyPreviousTime = Game().RoundTimeRemaining();
  _timePenaltyRound = CurrentRound();

  const double remaining = StatusHud::TimeFraction(Game());
  SetText(_timePenaltyLabel, Format("-{0:0.0#}s", _timePenaltyTotal));
  SetActive(_timePenaltyRoot, true);
  SetRoundedProgress(fill, remaining);
  // Taken only while no flash is running. During one the image already has a tinted colour, which
  // would then be kept as the resting one.
  if (_timeFillImage && !_timeFillBaseColor) _timeFillBaseColor = _timeFillImage->GetColor();
  ApplyTimePenaltyFeedback();
  _timePenaltyLeak->Play(remaining);
}

void TimePenaltyFeedback::UpdateTimePenaltyFeedback() {
  if (_timePenaltyRoot && !IsComplete()) return ResetTimePenaltyFeedback();
  if (!_timePenaltyRoot || !_timePenaltyRoot->GetNode().IsActiveSelf()) return RestoreTimeFillPulse();

  const double timeLeft = Game().RoundTimeRemaining();
  // Within a round the time only runs down, so a rise beyond the tolerance means a refill, and the
  // old loss no longer applies.
  if (CurrentRound() != _timePenaltyRound || timeLeft > _timePenaltyPreviousTime + RefillTolerance) {
    return ResetTimePenaltyFeedback();
  }
  _timePenaltyPreviousTime = timeLeft;
  // Unscaled, so the feedback keeps its pace when game time is slowed or stopped.
  _timePenaltyElapsed += Time::UnscaledDelta();

  const double pulseSeconds =
      _timePenaltyLeak->TimeFillPulseHoldSeconds() + _timePenaltyLeak->TimeFillPulseFadeSeconds();
  // Runs until the longest part is over: the fixed duration, the flash or the leak's own effect.
  if (_timePenaltyElapsed < std::max(TimePenaltyFeedbackSeconds, pulseSeconds) || _timePenaltyLeak->IsAlive()) {
    ApplyTimePenaltyFeedback();
  } else {
    ResetTimePenaltyFeedback();
  }
}

void TimePenaltyFeedback::ResetTimePenaltyFeedback() {
  _timePenaltyElapsed = TimePenaltyFeedbackSeconds;
  // Clears the sum, so the next penalty counts from its own seconds.
  _timePenaltyTotal = 0;
  RestoreTimeFillPulse();
  if (_timePenaltyLeak) _timePenaltyLeak->StopAndClear();
  SetColor(_timePenaltyTrail, _base.trailColor);
  if (_timePenaltyLabel) {
    _timePenaltyLabel->SetColor(_base.labelColor);
    _timePenaltyLabel->GetRect().SetAnchoredPosition(_base.labelPosition);
    _timePenaltyLabel->GetNode().SetLocalScale(_base.labelScale);
  }
  SetActive(_timePenaltyRoot, false);
}

TimePenaltyFeedback::RoundKey TimePenaltyFeedback::CurrentRound() const {
  return {Game().Mode(), Progress().Stage, Progress().Round};
}

void TimePenaltyFeedback::BuildTimePenaltyFeedback(CanvasRect& bounds) {
  WidgetFactory& widgets = Widgets();
  _timePenaltyRoot = widgets.Stretch(widgets.CreateRect("TimePenaltyFeedback", bounds));
  _timePenaltyTrail = widgets.IgnoreHits(widgets.CreateImage("TimePenaltyTrail", _timePenaltyRoot));
  SetActive(_timePenaltyTrail, false);

  CanvasRect& leak =
      widgets.Place(widgets.CreateRect("TimePenaltyLeak", _timePenaltyRoot), {0, 0}, {0.5, 1}, {0, 0}, {0, 96});
  // Re-anchored across the bar's whole width; with a width of 0 in the line above, the rect then
  // matches the bar and hangs 96 below it.
  leak.SetAnchors({0, 0}, {1, 0});
  _timePenaltyLeak = leak.GetNode().GetOrAdd<UiTimeLeakFeedback>();

  TextLabel& label = widgets.CreateText("TimePenaltyLabel", _timePenaltyRoot, "-0.05s", 34, TimePenaltyRed);
  widgets.AddTextOutline(label, Ink, 3);
  label.SetWrap(false);
  label.SetOverflow(TextOverflow::Overflow);
  // Low enough to clear the round rail, which would be drawn over it.
  _timePenaltyLabel = widgets.Place(label, {0.7, 0}, {0.5, 1}, {0, -92}, {220, 50});
  CaptureTimePenaltyPresentation();
}

void TimePenaltyFeedback::CaptureTimePenaltyPresentation() {
  // Must run while the pieces are still at rest, since each later frame and every reset start from
  // these values.
  _base = {_timePenaltyTrail->GetColor(), _timePenaltyLabel->GetColor(),
           _timePenaltyLabel->GetRect().AnchoredPosition(), _timePenaltyLabel->GetNode().LocalScale()};
  _timeFillImage = _status.TimeFill()->GetNode().Get<Image>();
}

void TimePenaltyFeedback::ApplyTimePenaltyFeedback() {
  ApplyTrail();
  ApplyLabel();
  ApplyTimeFillPulse();
}

void TimePenaltyFeedback::ApplyTrail() const {
  const double now = StatusHud::TimeFraction(Game());
  const double u = Clamp01((_timePenaltyElapsed - TimePenaltyTrailHoldSeconds) / TimePenaltyTrailShrinkSeconds);
  const double shrunk = EaseInOut(u);
  const double barWidth = _timePenaltyRoot->Size().x;
  // Keeps a tiny loss visible. On a bar 800 wide the least width starts at 8 / 800 = 0.01, so a
  // trail from 0.4 to 0.4017 begins at 0.3917 instead. The minimum shrinks along with the trail,
  // and a bar without width gets none.
  const double leastWidth = barWidth > 0 ? (1 - shrunk) * TimePenaltyMinimumTrailWidth / barWidth : 0;
  const double right = Lerp(_timePenaltyTrailFrom, now, shrunk);
  const double left = std::max(0.0, std::min(now, right - leastWidth));

  _timePenaltyTrail->GetRect().Pin({left, 0}, {right, 1});
  _timePenaltyTrail->SetAlpha(_base.trailColor.a * (1 - u * u));
  // Turning the trail off at the end is also what tells ShowTimePenalty that there is no old edge
  // to keep.
  SetActive(_timePenaltyTrail, u < 1);
}

void TimePenaltyFeedback::ApplyLabel() const {
  const double life = Clamp01(_timePenaltyElapsed / TimePenaltyFeedbackSeconds);
  // Starts at 1.18 times the resting size and settles within 0.32 seconds.
  const double swell = LabelSwell * (1 - Clamp01(_timePenaltyElapsed / LabelSettleSeconds));
  // Opaque up to 0.55 of its life, then fading: at 0.775 half of the alpha is left.
  _timePenaltyLabel->SetAlpha(_base.labelColor.a * (1 - InverseLerp(LabelFadeStart, 1, life)));
  _timePenaltyLabel->GetRect().SetAnchoredPosition(_base.labelPosition - Vec2(0, LabelDrift * life));
  _timePenaltyLabel->GetNode().SetLocalScale(_base.labelScale * (1 + swell));
}

void TimePenaltyFeedback::ApplyTimeFillPulse() {
  if (!_timeFillBaseColor || !_timeFillImage) return;

  const UiTimeLeakFeedback& leak = *_timePenaltyLeak;
  const double elapsed = _timePenaltyElapsed;
  const double hold = leak.TimeFillPulseHoldSeconds();
  const double fade = leak.TimeFillPulseFadeSeconds();
  // Full strength through the hold, then a fade to nothing. Without a fade time it drops to 0 at
  // once, which avoids a ramp of no length.
  const double intensity = elapsed < hold ? 1 : (fade > 0 ? 1 - Ramp(elapsed, hold, fade) : 0);
  const double strength = intensity * leak.TimeFillPulsePeak();
  if (strength <= 0) return RestoreTimeFillPulse();

  const Color flash =
      Lerp(leak.TimeFillHighlightColor(), leak.TimeFillPulseColor(), hold > 0 ? Ramp(elapsed, 0, hold) : 1);
  // The flash changes the colour only; the alpha stays that of the resting fill.
  _timeFillImage->SetColor(Lerp(*_timeFillBaseColor, flash, strength).WithAlpha(_timeFillBaseColor->a));
}

void TimePenaltyFeedback::RestoreTimeFillPulse() {
  if (_timeFillBaseColor) SetColor(_timeFillImage, *_timeFillBaseColor);
  // Emptying the stored colour lets the next penalty read it afresh and makes further calls do
  // nothing, so the update can call this while idle.
  _timeFillBaseColor.reset();
}

}  // namespace cindervale::ui
