#pragma once

#include "engine/canvas/button.h"
#include "widgets/layer.h"

namespace cindervale::ui {

/// A button that keeps clicking while it is held. The release after a repeat adds no click.
class RuntimeAutoRepeatButton final : public Button {
 public:
  /// Real seconds.
  static constexpr double InitialRepeatDelay = 0.4;
  static constexpr double RepeatInterval = 0.12;

  bool IsPointerHeld() const { return _isPointerDown && CanBePressed(); }

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;

 private:
  void OnUpdate() override;
  void OnDisable() override;
  bool CanBePressed() const { return IsActiveAndEnabled() && IsInteractable(); }

  bool _isPointerDown = false;
  bool _repeatedDuringPress = false;
  double _timeUntilRepeat = 0;
};

}  // namespace cindervale::ui
