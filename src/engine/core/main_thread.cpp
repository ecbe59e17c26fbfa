/*
 * Collects work from other threads under a mutex and runs it on the thread that calls `RunPosted`.
 * Until `Reset` is called, the main thread is the one that initialised these statics.
 */
#include "engine/core/main_thread.h"

#include <atomic>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace cindervale::engine {
namespace {

std::mutex postedMutex;
std::vector<std::function<void()>> posted;
std::atomic<std::thread::id> mainThread = std::this_thread::get_id();

std::vector<std::function<void()>> TakePosted() {
  const std::scoped_lock lock(postedMutex);
  return std::exchange(posted, {});
}

}  // namespace

void MainThread::Post(std::function<void()> work) {
  const std::scoped_lock lock(postedMutex);
  posted.push_back(std::move(work));
}

bool MainThread::IsCurrent() { return mainThread == std::this_thread::get_id(); }

void MainThread::Reset() {
  mainThread = std::this_thread::get_id();
  TakePosted();
}

void MainThread::RunPosted() {
  // The queue is emptied before anything runs, so work may post more without deadlock; that waits
  // for the next call.
  for (const auto& work : TakePosted()) Guarded(work);
}

}  // namespace cindervale::engine
