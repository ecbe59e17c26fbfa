/*
 * Scales, moves and fades one canvas rectangle with coroutines that step once a frame in unscaled
 * time. A request such as Play or OnPointerDown builds a Routine and hands it to Run, which stops
 * the current one and starts the new. Scales are multiples of the pose in _resting, so Capture
 * must first run while the target is at rest; the Configure methods clear that pose for the next
 * Capture to take anew. _currentScaleMultiplier carries a button's scale from one motion into the
 * next.
 */
#include "widgets/ui_motion.h"

#include <algorithm>
#include <utility>

#include "content/shared/enums.h"
#include "engine/core/enum_names.h"
#include "engine/core/time.h"
#include "engine/scene/fields.h"
#include "widgets/easing.h"

namespace cindervale::ui {
namespace {

constexpr auto TriggerNames = NameList("ButtonPress", "PopupOpen");
constexpr double MinimumDuration = 0.01;
constexpr double MinimumDeformation = 0.1;
constexpr double MinimumPopupStartScale = 0.5;
constexpr double MaximumPopupStartScale = 1.25;

double PressScaleOf(const UiButtonMotionProfile& profile) {
  return std::max(UiButtonMotionProfile::MinimumPressScale, profile.PressScale);
}

// Keeps both axes at 0.1 or more, so that a zero or negative authored scale cannot flatten or
// mirror the target.
Vec2 Sanitized(const Vec2& scale) {
  return {std::max(MinimumDeformation, scale.x), std::max(MinimumDeformation, scale.y)};
}

}  // namespace

std::span<const std::string_view> EnumNames(UiMotionTrigger) { return TriggerNames; }
static_assert(NamesMatchEnum<UiMotionTrigger>(TriggerNames));

void UiMotion::Play() {
  Capture();
  if (_trigger == UiMotionTrigger::PopupOpen) {
    const UiMotionCatalog* catalog = Catalog();
    Run(OpenPopup(catalog ? catalog->ResolvePopup(_popupStyle) : UiMotionCatalog::FallbackPopPopup));
  } else if (CanAnimateButton()) {
    // With the flag down, a later pointer-up does not make Release cut the pulse short.
    _pointerHeld = false;
    Run(Pulse(ButtonProfile()));
  }
}

// Unlike a press, this asks neither for the button trigger nor for an interactable control, so it
// still runs when a purchase has just made the button non-interactable.
void UiMotion::PlayUpgradeSuccess(const UiUpgradeFeedbackProfile* profile) {
  Capture();
  if (!IsActiveAndEnabled()) return;
  if (!profile) profile = Catalog() ? &Catalog()->ResolveUpgradeFeedback() : &UiMotionCatalog::FallbackUpgradeFeedback;

  _pointerHeld = false;
  // Squash begins at scale 1, so whatever a press or a half-finished motion left behind is undone
  // first.
  RestorePose();
  Run(Squash(*profile));
}

void UiMotion::ConfigureButton(std::shared_ptr<UiMotionCatalog> catalog, UiButtonMotionStyle style,
                               CanvasRect* target) {
  _catalog = std::move(catalog);
  _trigger = UiMotionTrigger::ButtonPress;
  _buttonStyle = style;
  _motionTarget = target;
  _fadeGroup = nullptr;
  _playOnEnable = false;
  _resting.reset();
}

void UiMotion::ConfigurePopup(std::shared_ptr<UiMotionCatalog> catalog, UiPopupMotionStyle style, CanvasRect* target,
                              FadeGroup* fadeGroup) {
  _catalog = std::move(catalog);
  _trigger = UiMotionTrigger::PopupOpen;
  _popupStyle = style;
  _motionTarget = target;
  _fadeGroup = fadeGroup;
  _playOnEnable = true;
  _resting.reset();
}

void UiMotion::OnPointerDown(const PointerEvent&) {
  if (!CanAnimateButton()) return;
  Capture();
  _pointerHeld = true;
  Run(ScaleTo(PressScaleOf(ButtonProfile()), ButtonProfile().PressDuration, 0));
}

void UiMotion::OnSubmit() {
  if (CanAnimateButton()) Play();
}

void UiMotion::Describe(Fields& fields) {
  fields("trigger", _trigger)("buttonStyle", _buttonStyle)("popupStyle", _popupStyle)("catalog", _catalog);
  fields("motionTarget", _motionTarget)("fadeGroup", _fadeGroup)("playOnEnable", _playOnEnable);
}

void UiMotion::OnEnable() {
  Capture();
  if (_trigger == UiMotionTrigger::PopupOpen && _playOnEnable) Play();
}

void UiMotion::OnDisable() {
  _routine.Stop();
  RestorePose();
  _pointerHeld = false;
}

bool UiMotion::CanAnimateButton() const {
  if (_trigger != UiMotionTrigger::ButtonPress || !IsActiveAndEnabled()) return false;
  const Control* control = GetNode().Get<Control>();
  return !control || (control->IsActiveAndEnabled() && control->IsInteractable());
}

const UiButtonMotionProfile& UiMotion::ButtonProfile() const {
  const UiMotionCatalog* catalog = Catalog();
  return catalog ? catalog->ResolveButton(_buttonStyle) : UiMotionCatalog::FallbackSoftButton;
}

// Pointer-up, exit and cancel all arrive here. The first one after a press clears the flag and
// starts the release; the others do nothing.
void UiMotion::Release() {
  if (!std::exchange(_pointerHeld, false)) return;
  Run(ScaleTo(1, ButtonProfile().ReleaseDuration, ButtonProfile().ReleaseOvershoot));
}

void UiMotion::Run(Routine motion) {
  _routine.Stop();
  if (!GetNode().IsActiveInHierarchy()) return;
  Capture();
  _routine = StartRoutine(std::move(motion));
}

// Reads the pose once. Reading it again in mid-motion would turn a squeezed scale into the resting
// one.
void UiMotion::Capture() {
  if (_resting) return;
  const CanvasRect& target = MotionTarget();
  _resting = Pose{target.GetNode().LocalScale(), target.AnchoredPosition(), _fadeGroup ? _fadeGroup->Alpha() : 1};
  _currentScaleMultiplier = 1;
}

void UiMotion::RestorePlacement() {
  if (!_resting) return;
  MotionTarget().GetNode().SetLocalScale(_resting->scale);
  MotionTarget().SetAnchoredPosition(_resting->anchoredPosition);
  _currentScaleMultiplier = 1;
}

void UiMotion::RestorePose() {
  RestorePlacement();
  if (_resting && _fadeGroup) _fadeGroup->SetAlpha(_resting->alpha);
}

// A node scales about its pivot, so the rectangle is moved by as much as its centre would drift.
// With the pivot on the left edge of an unrotated rectangle 100 wide, the centre is at x 50, and
// going from scale 1 to 0.96 shifts it by 0.04 * 50 = 2. The shift is measured from the node's
// present scale, so each call adds just its own step.
void UiMotion::ScaleAboutCenter(const Vec3& multiplier) const {
  if (!_resting) return;
  CanvasRect& target = MotionTarget();
  Node& node = target.GetNode();
  const Vec3 center(target.LocalRect().Center(), 0);
  const Vec3 scale = _resting->scale * multiplier;
  const Vec3 shift = node.LocalRotation() * ((node.LocalScale() - scale) * center);
  node.SetLocalScale(scale);
  target.SetAnchoredPosition(target.AnchoredPosition() + Vec2(shift));
}

Routine UiMotion::ScaleTo(double to, double duration, double overshoot) {
  const double from = _currentScaleMultiplier;
  duration = std::max(MinimumDuration, duration);
  for (double elapsed = 0; elapsed < duration;) {
    elapsed += Time::UnscaledDelta();
    const double u = elapsed / duration;
    _currentScaleMultiplier = LerpUnclamped(from, to, overshoot > 0 ? EaseOutBack(u, overshoot) : EaseOutCubic(u));
    ScaleAboutCenter(Vec3(_currentScaleMultiplier));
    co_await NextFrame{};
  }
  // Drops the rounding left by many small shifts. A press ends at another scale and stays squeezed
  // until Release.
  if (Approximately(to, 1)) RestorePlacement();
}

Routine UiMotion::Deform(Vec2 from, Vec2 to, double duration) {
  duration = std::max(MinimumDuration, duration);
  for (double elapsed = 0; elapsed < duration;) {
    elapsed += Time::UnscaledDelta();
    ScaleAboutCenter(Vec3(Lerp(from, to, EaseOutCubic(elapsed / duration)), 1));
    co_await NextFrame{};
  }
}

// The profile is taken by value, as in the two routines below, because a reference might not
// outlive the frames that the coroutine waits through.
Routine UiMotion::Pulse(UiButtonMotionProfile profile) {
  co_await ScaleTo(PressScaleOf(profile), profile.PressDuration, 0);
  co_await ScaleTo(1, profile.ReleaseDuration, profile.ReleaseOvershoot);
}

Routine UiMotion::OpenPopup(UiPopupMotionProfile profile) {
  // Needs a captured pose, which Play sees to. The copy lets the opening go on if a Configure call
  // clears _resting meanwhile.
  const Pose resting = *_resting;
  const double duration = std::max(MinimumDuration, profile.Duration);
  const double fadeDuration = std::max(MinimumDuration, profile.FadeDuration);
  const double startScale = Clamp(profile.StartScale, MinimumPopupStartScale, MaximumPopupStartScale);

  for (double elapsed = 0; elapsed < duration;) {
    elapsed += Time::UnscaledDelta();
    const double u = elapsed / duration;
    const double grown = profile.ScaleOvershoot > 0 ? EaseOutBack(u, profile.ScaleOvershoot) : EaseInOut(u);
    MotionTarget().GetNode().SetLocalScale(resting.scale * LerpUnclamped(startScale, 1, grown));
    MotionTarget().SetAnchoredPosition(resting.anchoredPosition + profile.StartOffset * (1 - EaseOutCubic(u)));
    // The fade has its own clock: by default it is full after 0.15 of the 0.22 seconds. A fade
    // longer than Duration is cut off when the loop ends, and RestorePose sets the resting alpha.
    if (_fadeGroup) _fadeGroup->SetAlpha(resting.alpha * (profile.Fade ? EaseInOut(elapsed / fadeDuration) : 1));
    co_await NextFrame{};
  }
  RestorePose();
}

Routine UiMotion::Squash(UiUpgradeFeedbackProfile profile) {
  const Vec2 rest(1, 1);
  const Vec2 squash = Sanitized(profile.SquashScale);
  const Vec2 rebound = Sanitized(profile.ReboundScale);
  co_await Deform(rest, squash, profile.SquashDuration);
  co_await Deform(squash, rebound, profile.ReboundDuration);
  co_await Deform(rebound, rest, profile.SettleDuration);
  RestorePose();
}

}  // namespace cindervale::ui
