#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace cindervale::engine {

class Component;

/// What a routine can `co_await` besides another routine. Each lasts at least until the next frame.
struct NextFrame {};
struct Seconds {
  double value;
};
struct RealSeconds {
  double value;
};

/// A coroutine that belongs to a component (`Component::StartRoutine`) and stops when that is destroyed or its node
/// goes inactive. A stopped routine runs no further statement, but its locals are destroyed: closing steps are plain
/// statements, not scope guards. An exception is logged and ends it, along with the routines it is nested in.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Coroutine = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : _coroutine(std::exchange(other._coroutine, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (_coroutine) _coroutine.destroy();
  }

 private:
  friend class RoutineScheduler;
  explicit Routine(Coroutine coroutine) : _coroutine(coroutine) {}

  Coroutine _coroutine;
};

struct Routine::promise_type {
  Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { failure = std::current_exception(); }

  std::suspend_always await_transform(NextFrame) { return WaitFor(0, 0); }
  std::suspend_always await_transform(Seconds wait) { return WaitFor(wait.value, 0); }
  std::suspend_always await_transform(RealSeconds wait) { return WaitFor(0, wait.value); }
  std::suspend_always await_transform(Routine&& routine) {
    nested._coroutine = std::exchange(routine._coroutine, {});
    return {};
  }
  std::suspend_always WaitFor(double scaled, double real);

  Routine nested{Coroutine{}};
  std::int64_t waitFrame = -1;
  double scaledEnd = 0;
  double realEnd = 0;
  std::exception_ptr failure;
};

/// Names one started routine. The default names none.
class RoutineId {
 public:
  RoutineId() = default;

  /// False once the routine has finished or was stopped.
  bool IsRunning() const;
  /// Stops it, if it still runs. A routine that stops itself goes on to its next wait and ends there.
  void Stop() const;

 private:
  friend class RoutineScheduler;
  explicit RoutineId(std::uint64_t value) : _value(value) {}

  std::uint64_t _value = 0;
};

/// The frame loop's and the components' side of routines.
class RoutineScheduler {
  friend class Component;
  friend class RoutineId;
  friend class Runtime;
  struct Run;

  static RoutineId Start(const Component& owner, Routine routine);
  static void StopAll(const Component& owner);
  static void ResumeDue();
  static void Clear();

  static Run* Find(RoutineId id);
  static void Resume(Run& run);
  static auto& Runs();
};

}  // namespace cindervale::engine
