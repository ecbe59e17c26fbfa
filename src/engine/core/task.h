#pragma once

#include <coroutine>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace cindervale::engine {
namespace detail {

/// What a task, its awaiters and whatever completes it share.
struct TaskOutcome {
  /// Logs a failure that nobody looked at.
  ~TaskOutcome();
  void Finish();
  void WhenDone(std::function<void()> continuation);
  void RethrowFailure();

  bool done = false;
  bool observed = false;
  std::exception_ptr failure;
  std::vector<std::function<void()>> continuations;
};

template <class T>
struct TaskResult : TaskOutcome {
  std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
};

/// Enrols a coroutine, so that shutdown can free it in mid-wait and nothing resumes it afterwards.
class TaskFrame {
 public:
  TaskFrame() = default;
  TaskFrame(const TaskFrame&) = delete;
  ~TaskFrame();
  void Enrol(std::coroutine_handle<> coroutine);
  void ResumeAfter(TaskOutcome& outcome) const;

 private:
  std::uint64_t _id = 0;
};

template <class T>
struct TaskReturn : TaskFrame {
  void return_value(T value) { result->value = std::move(value); }
  std::shared_ptr<TaskResult<T>> result = std::make_shared<TaskResult<T>>();
};

template <>
struct TaskReturn<void> : TaskFrame {
  void return_void() {}
  std::shared_ptr<TaskResult<void>> result = std::make_shared<TaskResult<void>>();
};

}  // namespace detail

/// Work that finishes later, on the main thread. A coroutine that returns one starts at once and runs on whether or not
/// the task is kept; copies share one outcome, which any number of tasks may await, before or after it is known.
///
/// It may outlive whoever started it: take arguments by value, never be a capturing lambda, and after each wait check a
/// `Handle` before touching the owner. g++ 12 destroys lambdas and aggregates twice when they are written inside a
/// `co_await` expression, so give them a name first.
template <class T = void>
class Task {
 public:
  struct promise_type : detail::TaskReturn<T> {
    Task get_return_object() {
      this->Enrol(std::coroutine_handle<promise_type>::from_promise(*this));
      return Task(this->result);
    }
    std::suspend_never initial_suspend() noexcept { return {}; }
    void unhandled_exception() { this->result->failure = std::current_exception(); }

    /// The frame goes first, so that awaiters resume after its locals and arguments are gone.
    struct FreeThenFinish : std::suspend_always {
      void await_suspend(std::coroutine_handle<promise_type> coroutine) noexcept {
        const auto outcome = std::move(coroutine.promise().result);
        coroutine.destroy();
        outcome->Finish();
      }
    };
    FreeThenFinish final_suspend() noexcept { return {}; }
  };

  explicit Task(std::shared_ptr<detail::TaskResult<T>> result) : _result(std::move(result)) {}

  bool IsDone() const { return _result->done; }

  /// The value, or the failure thrown again. Only for a task that is done.
  T Result() const {
    _result->RethrowFailure();
    if constexpr (!std::is_void_v<T>) return *_result->value;
  }

  /// Calls back once the task has succeeded or failed: at once if it already has.
  void WhenDone(std::function<void()> continuation) const { _result->WhenDone(std::move(continuation)); }

  bool await_ready() const { return IsDone(); }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> awaiter) const {
    awaiter.promise().ResumeAfter(*_result);
  }
  T await_resume() const { return Result(); }

 private:
  std::shared_ptr<detail::TaskResult<T>> _result;
};

/// Turns a callback into a task. Copies share the task; the first completion wins and resumes the awaiters at once, so
/// other threads go through `MainThread::Post`.
template <class T = void>
class CompletionSource {
 public:
  Task<T> GetTask() const { return Task<T>(_result); }

  /// False if the task was already done.
  template <class... Value>
  bool Complete(Value&&... value) const {
    const auto result = _result;
    if (result->done) return false;
    result->value.emplace(std::forward<Value>(value)...);
    result->Finish();
    return true;
  }

  bool Fail(std::exception_ptr failure) const {
    const auto result = _result;
    if (result->done) return false;
    result->failure = std::move(failure);
    result->Finish();
    return true;
  }

 private:
  std::shared_ptr<detail::TaskResult<T>> _result = std::make_shared<detail::TaskResult<T>>();
};

/// Done once the condition holds, which is asked now and then once a frame. What the condition throws fails the task.
Task<> WaitUntil(std::function<bool()> condition);
/// Done in the next frame.
Task<> DelayFrame();
/// Done after so much real time.
Task<> DelayUnscaled(double seconds);

/// Answers 0 or 1 for the task that was done first, failed or not. The other keeps running.
template <class A, class B>
Task<int> Race(const Task<A>& first, const Task<B>& second) {
  const CompletionSource<int> winner;
  first.WhenDone([winner] { winner.Complete(0); });
  second.WhenDone([winner] { winner.Complete(1); });
  return winner.GetTask();
}

/// Lets one task through at a time, first come first served. Release it once for every take.
class AsyncGate {
 public:
  Task<> Take();
  void Release();
  bool IsTaken() const { return _taken; }

 private:
  bool _taken = false;
  std::deque<CompletionSource<>> _queue;
};

/// The frame loop's side of tasks.
class TaskScheduler {
  friend class Runtime;

  static void PollWaits();
  /// Frees every unfinished task without running any more of it.
  static void AbandonAll();
};

}  // namespace cindervale::engine
