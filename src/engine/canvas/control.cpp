/*
 * Picks a tint from the control's state and brings the target graphic to it, at once or by a fade.
 * Pointer and selection events set a flag and then retint, even while the control is not
 * interactable. The event router holds the actual selection; the control asks it for a change and
 * hears back through the selection handlers.
 */
#include "engine/canvas/control.h"

#include "engine/canvas/event_router.h"
#include "engine/canvas/fade_group.h"
#include "engine/core/time.h"
#include "engine/scene/fields.h"

namespace cindervale::engine {

void ControlTints::Describe(Fields& fields) {
  fields("normal", normal)("highlighted", highlighted)("pressed", pressed)("selected", selected)("disabled", disabled);
  fields("multiplier", multiplier)("fadeSeconds", fadeSeconds);
}

// Walks up to the root on each call. One enabled group that is not interactable decides it, so an
// inner group cannot undo an outer one.
bool Control::IsInteractable() const {
  if (!_interactable) return false;
  for (const Node* node = &GetNode(); node; node = node->Parent()) {
    const FadeGroup* group = node->Get<FadeGroup>();
    if (group && group->IsEnabled() && !group->IsInteractable()) return false;
  }
  return true;
}

void Control::SetInteractable(bool interactable) {
  if (std::exchange(_interactable, interactable) == interactable) return;
  EventRouter* router = EventRouter::Current();
  if (!interactable && router && router->Selected() == &GetNode()) router->Select(nullptr);
  Retint();
}

Graphic* Control::TargetGraphic() const { return _target ? _target.Get() : GetNode().Get<Graphic>(); }

void Control::SetTargetGraphic(Graphic* graphic) {
  // `SnapTint` acts on the current target, so the old graphic must be reset before the handle
  // changes.
  SnapTint(Color::White);
  _target = graphic;
  if (IsActiveAndEnabled()) SnapTint(WantedTint());
}

void Control::SetTints(const ControlTints& tints) {
  _tints = tints;
  if (IsActiveAndEnabled()) SnapTint(WantedTint());
}

void Control::Select() {
  if (EventRouter* router = EventRouter::Current()) router->Select(&GetNode());
}

void Control::OnPointerDown(const PointerEvent&) {
  // Set before selecting, because `OnSelect` retints too and would otherwise start towards another
  // tint first.
  _pressed = true;
  if (IsInteractable()) Select();
  Retint();
}

void Control::OnPointerUp(const PointerEvent&) { SetState(_pressed, false); }
void Control::OnPointerEnter(const PointerEvent&) { SetState(_hovered, true); }
void Control::OnPointerExit(const PointerEvent&) { SetState(_hovered, false); }
void Control::OnSelect() { SetState(_selected, true); }
void Control::OnDeselect() { SetState(_selected, false); }

void Control::Describe(Fields& fields) { fields("interactable", _interactable)("target", _target)("tints", _tints); }

void Control::OnEnable() {
  _enabledFrame = Time::Frame();
  SnapTint(WantedTint());
}

void Control::OnDisable() {
  // A disabled component gets no pointer events, so flags left set here would still be set when it
  // is enabled again.
  _pressed = _hovered = _selected = false;
  // Being deselected must find nothing left to fade: a control that is being destroyed cannot start a routine.
  _tintGoal = WantedTint();
  // Otherwise the enter key would press it when it is next shown.
  EventRouter* router = EventRouter::Current();
  if (router && router->Selected() == &GetNode()) router->Select(nullptr);
  SnapTint(Color::White);
}

void Control::SetState(bool& flag, bool value) {
  flag = value;
  Retint();
}

Color Control::WantedTint() const {
  // The first match wins: a control both selected and hovered shows the highlighted tint.
  const Color tint = !IsInteractable() ? _tints.disabled
                     : _pressed        ? _tints.pressed
                     : _hovered        ? _tints.highlighted
                     : _selected       ? _tints.selected
                                       : _tints.normal;
  return tint * _tints.multiplier;
}

void Control::Retint() {
  const Graphic* graphic = IsActiveAndEnabled() ? TargetGraphic() : nullptr;
  const Color wanted = WantedTint();
  // Compared with the goal and not with the graphic's present tint, so a repeated event does not
  // restart a running fade.
  if (!graphic || wanted == _tintGoal) return;
  // A popup that opens with a disabled button must not show it lit for a moment.
  if (Time::Frame() == _enabledFrame || _tints.fadeSeconds <= 0) return SnapTint(wanted);

  _tintGoal = wanted;
  _fade.Stop();
  // Starts from the tint reached so far, so an interrupted fade does not jump.
  _fade = StartRoutine(FadeTint(graphic->Tint(), wanted));
}

void Control::SnapTint(Color tint) {
  _fade.Stop();
  _tintGoal = tint;
  if (Graphic* graphic = TargetGraphic()) graphic->SetTint(tint);
}

Routine Control::FadeTint(Color from, Color to) {
  const double duration = _tints.fadeSeconds;
  // With a fade of 0.1 seconds and frames of 0.05, the steps are 0.5 and 1, and then the loop
  // ends.
  for (double elapsed = 0; elapsed < duration;) {
    co_await NextFrame{};
    elapsed += Time::UnscaledDelta();
    if (Graphic* graphic = TargetGraphic()) graphic->SetTint(Lerp(from, to, elapsed / duration));
  }
}

}  // namespace cindervale::engine
