/*
 * Turns a held press into repeated clicks: the press starts a countdown, each update runs it down,
 * and release, leaving or disabling ends the hold. A flag set by a repeat lets the click handler
 * swallow the click that follows.
 */
#include "widgets/runtime_auto_repeat_button.h"

#include <utility>

#include "engine/core/time.h"

namespace cindervale::ui {

void RuntimeAutoRepeatButton::OnPointerDown(const PointerEvent& event) {
  Button::OnPointerDown(event);
  if (!CanBePressed()) return;

  _isPointerDown = true;
  _repeatedDuringPress = false;
  _timeUntilRepeat = InitialRepeatDelay;
}

void RuntimeAutoRepeatButton::OnPointerUp(const PointerEvent& event) {
  _isPointerDown = false;
  Button::OnPointerUp(event);
}

void RuntimeAutoRepeatButton::OnPointerExit(const PointerEvent& event) {
  _isPointerDown = false;
  Button::OnPointerExit(event);
}

void RuntimeAutoRepeatButton::OnPointerClick(const PointerEvent& event) {
  if (!std::exchange(_repeatedDuringPress, false)) Button::OnPointerClick(event);
}

void RuntimeAutoRepeatButton::OnUpdate() {
  if (!_isPointerDown) return;
  if (!CanBePressed()) {
    _isPointerDown = false;
    return;
  }

  _timeUntilRepeat -= Time::UnscaledDelta();
  if (_timeUntilRepeat > 0) return;
  _repeatedDuringPress = true;
  // The countdown starts over from the full interval without carrying the overshoot, so one long
  // frame gives one click, not several.
  _timeUntilRepeat = RepeatInterval;
  Clicked.Raise();
}

void RuntimeAutoRepeatButton::OnDisable() {
  _isPointerDown = false;
  _repeatedDuringPress = false;
  Button::OnDisable();
}

}  // namespace cindervale::ui
