/*
 * Moves a component through its life by comparing the state it should be in with the flags that
 * record what has already run. SetEnabled stores the wish and CatchUp delivers the callbacks owed;
 * Retire ends the life for good by setting `_finished`, after which CatchUp does nothing.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/update_schedule.h"

namespace cindervale::engine {

void Component::SetEnabled(bool enabled) {
  if (std::exchange(_enabled, enabled) == enabled || !_node) return;
  _node->ComponentsChanged();
  CatchUp();
}

bool Component::IsActiveAndEnabled() const { return _enabled && _node->IsActiveInHierarchy(); }

void Component::Destroy() { Scene::DestroyLater(*this); }

RoutineId Component::StartRoutine(Routine routine) {
  if (!_node->IsActiveInHierarchy() || _finished) {
    Log::Error("A routine cannot start on the inactive node \"" + _node->Path() + "\".");
    return {};
  }
  _ownsRoutines = true;
  return RoutineScheduler::Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
  if (std::exchange(_ownsRoutines, false)) RoutineScheduler::StopAll(*this);
}

void Component::CatchUp() {
  if (_finished) return;

  if (!_woken && _node->IsActiveInHierarchy()) {
    _woken = true;
    try {
      OnWake();
    } catch (...) {
      // With `_finished` set, Retire returns at once, so a component whose wake threw gets neither
      // OnDisable nor OnDestroy.
      _finished = true;
      StopAllRoutines();
      Scene::ReportFailedWake();
      return;
    }
  }

  if (!_node->IsActiveInHierarchy()) StopAllRoutines();
  if (_running == IsActiveAndEnabled()) return;
  // Flipped before the callback: if OnEnable calls SetEnabled(false), the nested CatchUp sees a
  // running component and disables it at once.
  _running = !_running;
  if (_running) {
    UpdateSchedule::Add(*this);
    Guarded([this] { OnEnable(); });
  } else {
    Guarded([this] { OnDisable(); });
  }
}

void Component::Retire() {
  if (std::exchange(_finished, true)) return;
  StopAllRoutines();
  if (std::exchange(_running, false)) Guarded([this] { OnDisable(); });
  if (_woken) Guarded([this] { OnDestroy(); });
}

}  // namespace cindervale::engine
