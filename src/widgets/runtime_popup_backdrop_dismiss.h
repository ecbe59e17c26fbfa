#pragma once

#include <functional>
#include <utility>

#include "engine/canvas/pointer_events.h"
#include "widgets/layer.h"

namespace cindervale::ui {

/// Runs an action for a tap that begins and ends on its own node. Taps that bubble up from a child do not count.
class RuntimePopupBackdropDismiss final : public Component, public ClickHandler {
 public:
  void Initialize(std::function<void()> dismiss) { _dismiss = std::move(dismiss); }

  void OnPointerClick(const PointerEvent& event) override {
    if (_dismiss && event.pressHit == &GetNode() && event.hit == &GetNode()) _dismiss();
  }

 private:
  std::function<void()> _dismiss;
};

}  // namespace cindervale::ui
