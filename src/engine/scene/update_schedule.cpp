#include "engine/scene/update_schedule.h"

#include <algorithm>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/component.h"

namespace cindervale::engine {
namespace {

struct Entry {
  int order;
  Handle<Component> component;
};

std::vector<Entry> scheduled;
std::vector<Entry> newcomers;
std::vector<Entry> admitting;

void InsertInOrder(std::vector<Entry>& entries, const Entry& entry) {
  entries.insert(std::ranges::upper_bound(entries, entry.order, {}, &Entry::order), entry);
}

}  // namespace

void UpdateSchedule::Add(Component& component) {
  const bool hasWork = !component._started || component._wantsUpdate || component._wantsLateUpdate;
  if (!hasWork || std::exchange(component._scheduled, true)) return;
  InsertInOrder(newcomers, {component.UpdateOrder(), component});
}

void UpdateSchedule::AdmitNewcomers() {
  // A start may enable further components, which also start before this walk.
  while (!newcomers.empty()) {
    admitting.swap(newcomers);
    for (const Entry& entry : admitting) {
      Component* component = entry.component.Get();
      if (!component) continue;
      if (!component->_running) {
        component->_scheduled = false;
        continue;
      }
      InsertInOrder(scheduled, entry);
      if (!std::exchange(component->_started, true)) Guarded([component] { component->OnStart(); });
    }
    admitting.clear();
  }
}

void UpdateSchedule::Update() {
  AdmitNewcomers();
  for (const Entry& entry : scheduled) {
    Component* component = entry.component.Get();
    if (component && component->_running && component->_wantsUpdate) Guarded([component] { component->OnUpdate(); });
  }
}

void UpdateSchedule::LateUpdate() {
  AdmitNewcomers();
  for (const Entry& entry : scheduled) {
    Component* component = entry.component.Get();
    if (component && component->_running && component->_wantsLateUpdate) {
      Guarded([component] { component->OnLateUpdate(); });
    }
  }

  std::erase_if(scheduled, [](const Entry& entry) {
    Component* component = entry.component.Get();
    if (!component) return true;
    component->_scheduled = component->_running && (component->_wantsUpdate || component->_wantsLateUpdate);
    return !component->_scheduled;
  });
}

void UpdateSchedule::Clear() {
  scheduled.clear();
  newcomers.clear();
}

}  // namespace cindervale::engine
