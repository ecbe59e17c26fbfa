#include "engine/scene/update_schedule.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/component.h"

namespace cindervale::engine {
namespace {

struct Entry {
  int order;
  Handle<Component> component;
  /// Counts the components added, so that those of one order keep the order in which they came.
  std::uint64_t arrival = 0;
};

/// By order, and within an order in the order they joined.
std::vector<Entry> scheduled;
/// In the order they were enabled.
std::vector<Entry> newcomers;
std::vector<Entry> admitting;
/// Where a batch is merged in. Kept, like the others, so that a steady game allocates nothing.
std::vector<Entry> merging;
std::uint64_t arrivals = 0;

}  // namespace

void UpdateSchedule::Add(Component& component) {
  const bool hasWork = !component._started || component._wantsUpdate || component._wantsLateUpdate;
  if (!hasWork || std::exchange(component._scheduled, true)) return;
  newcomers.push_back({component.UpdateOrder(), component, ++arrivals});
}

void UpdateSchedule::AdmitNewcomers() {
  // A start may enable further components, which also start before this walk.
  while (!newcomers.empty()) {
    admitting.swap(newcomers);
    std::ranges::sort(admitting, {}, [](const Entry& entry) { return std::pair(entry.order, entry.arrival); });
    // Joined as one batch, so that a crowd enabled in one frame costs what it holds rather than its square.
    const std::size_t joined = scheduled.size();
    for (const Entry& entry : admitting) {
      Component* component = entry.component.Get();
      if (!component) continue;
      if (!component->_running) {
        component->_scheduled = false;
        continue;
      }
      scheduled.push_back(entry);
      if (!std::exchange(component->_started, true)) Guarded([component] { component->OnStart(); });
    }
    admitting.clear();
    if (joined == scheduled.size()) continue;
    // Those already scheduled go first within an order.
    merging.clear();
    std::ranges::merge(std::span(scheduled).first(joined), std::span(scheduled).subspan(joined),
                       std::back_inserter(merging), {}, &Entry::order, &Entry::order);
    scheduled.swap(merging);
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
  merging.clear();
}

}  // namespace cindervale::engine
