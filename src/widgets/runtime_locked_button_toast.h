#pragma once

#include <functional>
#include <utility>

#include "engine/canvas/pointer_events.h"
#include "widgets/layer.h"

namespace cindervale::ui {

/// Hears the taps that a locked, and therefore disabled, button on the same node ignores.
class RuntimeLockedButtonToast final : public Component, public ClickHandler {
 public:
  void Configure(std::function<void()> onLockedClick) { _onLockedClick = std::move(onLockedClick); }
  void SetLocked(bool locked) { _locked = locked; }

  void OnPointerClick(const PointerEvent&) override {
    if (_locked && _onLockedClick) _onLockedClick();
  }

 private:
  std::function<void()> _onLockedClick;
  bool _locked = false;
};

}  // namespace cindervale::ui
