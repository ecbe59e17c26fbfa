/*
 * Runs each started routine as a chain of coroutines, where an awaited routine is stored in the
 * promise of the one awaiting it. Only the innermost is resumed, until it waits for time or the
 * whole chain ends. Stopped runs stay listed until the end of ResumeDue, so indices hold while
 * routines start or stop others.
 */
#include "engine/scene/routine.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace cindervale::engine {

struct RoutineScheduler::Run {
  std::uint64_t id;
  const Component* owner;
  /// Empty once it has ended.
  std::optional<Routine> routine;
  bool stopped = false;
  // A coroutine must not be destroyed while it runs, so Stop then only sets the flag and Resume
  // frees it afterwards.
  bool executing = false;

  /// The routine that runs next, and the one that waits for it.
  std::pair<Routine*, Routine*> Innermost() {
    // If A awaits B and B awaits C, this returns C and B. The run must not have ended.
    Routine* inner = &*routine;
    Routine* outer = nullptr;
    while (inner->_coroutine.promise().nested._coroutine) {
      outer = std::exchange(inner, &inner->_coroutine.promise().nested);
    }
    return {inner, outer};
  }

  bool IsDue() {
    const Routine::promise_type& wait = Innermost().first->_coroutine.promise();
    // The frame test makes even a wait of 0 seconds last until a later frame.
    return Time::Frame() > wait.waitFrame && Time::Now() >= wait.scaledEnd && Time::UnscaledNow() >= wait.realEnd;
  }

  void Stop() {
    if (!std::exchange(stopped, true) && !executing) routine.reset();
  }
};

/// In the order they were started, which is also the order of their ids.
auto& RoutineScheduler::Runs() {
  // Held by pointer, so a Run& stays valid when a running routine starts another and the vector
  // grows.
  static std::vector<std::unique_ptr<Run>> runs;
  return runs;
}

std::suspend_always Routine::promise_type::WaitFor(double scaled, double real) {
  waitFrame = Time::Frame();
  scaledEnd = Time::Now() + scaled;
  realEnd = Time::UnscaledNow() + real;
  return {};
}

bool RoutineId::IsRunning() const {
  const auto* run = RoutineScheduler::Find(*this);
  return run && !run->stopped;
}

void RoutineId::Stop() const {
  if (auto* run = RoutineScheduler::Find(*this)) run->Stop();
}

RoutineId RoutineScheduler::Start(const Component& owner, Routine routine) {
  static std::uint64_t lastId = 0;
  Run& run = *Runs().emplace_back(new Run{++lastId, &owner, std::move(routine)});
  // Runs up to the first wait before the caller gets the id, so the routine may already have
  // finished.
  Resume(run);
  return RoutineId(run.id);
}

void RoutineScheduler::StopAll(const Component& owner) {
  for (std::size_t i = 0, count = Runs().size(); i < count; ++i) {
    if (Runs()[i]->owner == &owner) Runs()[i]->Stop();
  }
}

void RoutineScheduler::ResumeDue() {
  // The count is fixed up front: routines started during the pass have already run to their first
  // wait.
  for (std::size_t i = 0, count = Runs().size(); i < count; ++i) {
    Run& run = *Runs()[i];
    if (!run.stopped && run.IsDue()) Resume(run);
  }
  std::erase_if(Runs(), [](const auto& run) { return run->stopped; });
}

void RoutineScheduler::Clear() { Runs().clear(); }

RoutineScheduler::Run* RoutineScheduler::Find(RoutineId id) {
  // The binary search needs ascending ids; runs are appended with rising ones, and erasing keeps
  // the order.
  const auto found = std::ranges::lower_bound(Runs(), id._value, {}, [](const auto& run) { return run->id; });
  return found != Runs().end() && (*found)->id == id._value ? found->get() : nullptr;
}

void RoutineScheduler::Resume(Run& run) {
  run.executing = true;
  while (!run.stopped) {
    const auto [inner, outer] = run.Innermost();
    const Routine::Coroutine coroutine = inner->_coroutine;
    coroutine.resume();

    if (!coroutine.done()) {
      // A newly awaited routine starts at once, in the same frame; without one, the coroutine is
      // waiting for time.
      if (!coroutine.promise().nested._coroutine) break;
    } else if (coroutine.promise().failure) {
      Log::Exception(coroutine.promise().failure);
      run.stopped = true;
    } else if (outer) {
      // Empties the slot in the outer promise, so the next turn finds the outer routine innermost
      // and continues it without a wait.
      std::exchange(inner->_coroutine, {}).destroy();
    } else {
      run.stopped = true;
    }
  }
  run.executing = false;
  if (run.stopped) run.routine.reset();
}

}  // namespace cindervale::engine
