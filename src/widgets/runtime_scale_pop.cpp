/*
 * Swells a node and lets it settle, reusing a pop that is still running so that two do not fight
 * over one scale. The last update restores the resting scale before the component destroys itself.
 */
#include "widgets/runtime_scale_pop.h"

#include "engine/core/time.h"
#include "widgets/easing.h"

namespace cindervale::ui {

void RuntimeScalePop::Play(Node* target) {
  if (!target) return;
  // A pop that ended this frame is still on the node, but about to go.
  for (const auto& component : target->Components()) {
    auto* pop = dynamic_cast<RuntimeScalePop*>(component.get());
    if (pop && !pop->_spent) return pop->Restart(target);
  }
  target->Add<RuntimeScalePop>().Restart(target);
}

void RuntimeScalePop::Restart(Node* target) {
  // The old swell is undone before the scale is read. Otherwise a restart at 1.05 would take that
  // for the resting scale, and repeated plays would leave the node larger.
  if (_target == target) Rest();
  _target = target;
  if (target) _restingScale = target->LocalScale();
  _elapsed = 0;
}

void RuntimeScalePop::OnUpdate() {
  _elapsed += Time::UnscaledDelta();
  if (!_target || _elapsed >= Duration) {
    Rest();
    _target = nullptr;
    _spent = true;
    return Destroy();
  }

  const double swell = _elapsed < ExpandDuration ? EaseOutCubic(_elapsed / ExpandDuration)
                                                 : 1 - Ramp(_elapsed, ExpandDuration, SettleDuration);
  _target->SetLocalScale(_restingScale * Lerp(1, PeakScale, swell));
}

void RuntimeScalePop::Rest() const {
  if (_target) _target->SetLocalScale(_restingScale);
}

}  // namespace cindervale::ui
