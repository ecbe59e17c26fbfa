#pragma once

#include "engine/canvas/control.h"
#include "engine/core/event.h"

namespace cindervale::engine {

class Button : public Control, public ClickHandler {
 public:
  /// Raised by a click or the enter key, while the button is active and interactable.
  Event<> Clicked;

  void OnPointerClick(const PointerEvent&) override { Press(); }
  void OnSubmit() override { Press(); }

 private:
  void Press() {
    if (IsActiveAndEnabled() && IsInteractable()) Clicked.Raise();
  }
};

}  // namespace cindervale::engine
