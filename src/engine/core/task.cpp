/*
 * Keeps the state behind coroutine tasks: the living frames by id, and the conditions still waited
 * for. A finished outcome runs its continuations, which resume waiting coroutines. A wait is
 * tested once when it begins and then at each `PollWaits` until it settles. None of this state has
 * a lock, so it must stay on one thread.
 */
#include "engine/core/task.h"

#include <list>
#include <map>

#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace cindervale::engine {
namespace {

struct Wait {
  std::function<bool()> condition;
  CompletionSource<> completion;
};

std::map<std::uint64_t, std::coroutine_handle<>> frames;
std::uint64_t lastFrameId = 0;
std::list<Wait> waits;

// True once the wait is settled and can be dropped. A condition that throws fails its task instead
// of stopping the poll.
bool TrySettle(const Wait& wait) {
  try {
    return wait.condition() && wait.completion.Complete();
  } catch (...) {
    return wait.completion.Fail(std::current_exception());
  }
}

}  // namespace

namespace detail {

TaskOutcome::~TaskOutcome() {
  if (failure && !observed) Log::Exception(failure);
}

void TaskOutcome::Finish() {
  done = true;
  // `done` is already set and the list moved out, so a continuation added during this loop runs at
  // once and cannot disturb the iteration.
  for (const auto& continuation : std::exchange(continuations, {})) Guarded(continuation);
}

void TaskOutcome::WhenDone(std::function<void()> continuation) {
  if (done) {
    Guarded(continuation);
  } else {
    continuations.push_back(std::move(continuation));
  }
}

void TaskOutcome::RethrowFailure() {
  if (!done) throw InvalidOperationError("The task is not done yet.");
  // Marks the failure as seen, so the destructor does not log it as well.
  observed = true;
  if (failure) std::rethrow_exception(failure);
}

TaskFrame::~TaskFrame() { frames.erase(_id); }

void TaskFrame::Enrol(std::coroutine_handle<> coroutine) {
  _id = ++lastFrameId;
  frames.emplace(_id, coroutine);
}

void TaskFrame::ResumeAfter(TaskOutcome& outcome) const {
  outcome.continuations.emplace_back([id = _id] {
    // The id is looked up on resuming because the frame may have been destroyed meanwhile; a
    // stored handle would dangle. Ids count upward, so a later frame is not mistaken for it.
    if (const auto frame = frames.find(id); frame != frames.end()) frame->second.resume();
  });
}

}  // namespace detail

Task<> WaitUntil(std::function<bool()> condition) {
  Wait wait{std::move(condition), {}};
  Task<> task = wait.completion.GetTask();
  if (!TrySettle(wait)) waits.push_back(std::move(wait));
  return task;
}

Task<> DelayFrame() {
  return WaitUntil([frame = Time::Frame()] { return Time::Frame() > frame; });
}

Task<> DelayUnscaled(double seconds) {
  return WaitUntil([end = Time::UnscaledNow() + seconds] { return Time::UnscaledNow() >= end; });
}

Task<> AsyncGate::Take() {
  const CompletionSource<> turn;
  // The first caller finds the gate free and gets a finished task; later ones queue until a
  // `Release` reaches them.
  if (std::exchange(_taken, true)) {
    _queue.push_back(turn);
  } else {
    turn.Complete();
  }
  return turn.GetTask();
}

void AsyncGate::Release() {
  if (_queue.empty()) {
    _taken = false;
    return;
  }
  // `_taken` stays true while the turn passes on, so no newcomer can get ahead of the queue. The
  // entry is popped before completing, since that may resume a waiter that calls `Release` itself.
  const CompletionSource<> next = std::move(_queue.front());
  _queue.pop_front();
  next.Complete();
}

void TaskScheduler::PollWaits() {
  // Waits that begin during the poll are appended, and had their first look when they began.
  auto wait = waits.begin();
  // The count is fixed beforehand so that new waits are left for the next poll. List iterators
  // survive their being appended.
  for (std::size_t remaining = waits.size(); remaining > 0; --remaining) {
    wait = TrySettle(*wait) ? waits.erase(wait) : std::next(wait);
  }
}

void TaskScheduler::AbandonAll() {
  // All are struck off before any is freed, so that a destructor that completes a task resumes nobody.
  while (!frames.empty()) {
    // The map is swapped out first, so `~TaskFrame` erases from the new `frames` and not from the
    // one being walked. The outer loop catches frames enrolled by destructors.
    for (const auto& [id, coroutine] : std::exchange(frames, {})) coroutine.destroy();
  }
  waits.clear();
}

}  // namespace cindervale::engine
