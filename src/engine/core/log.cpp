/*
 * Prints a line to standard error if it reaches the print level, then offers it to the registered
 * listeners in the order they were hooked, whatever that level is. The list holds pointers to the
 * `Listener` inside each `LogHook`, so a hook must stay where it was built until its destructor
 * strikes it off. One mutex guards the list and stays held while listeners run.
 */
#include "engine/core/log.h"

#include <array>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <vector>

namespace cindervale::engine {
namespace {

constexpr std::array LevelNames{"debug", "info", "warning", "missing", "error", "exception"};

std::atomic<LogLevel> printLevel = LogLevel::Info;

struct Hooks {
  std::recursive_mutex mutex;
  std::vector<const LogHook::Listener*> listeners;
  bool notifying = false;
};

Hooks& AllHooks() {
  // Never freed, so that statics may log or unhook while the process ends.
  static auto* hooks = new Hooks;
  return *hooks;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
  if (level >= printLevel) {
    std::fprintf(stderr, "[%s] %.*s\n", LevelNames[static_cast<int>(level)], static_cast<int>(message.size()),
                 message.data());
  }

  Hooks& hooks = AllHooks();
  const std::scoped_lock lock(hooks.mutex);
  // The mutex is recursive, so a listener that logs comes back here on the same thread; without
  // this return it would call itself without end. The line `Guarded` logs for a throwing listener
  // stops here too, already printed.
  if (hooks.notifying) return;
  hooks.notifying = true;
  for (std::size_t i = 0; i < hooks.listeners.size(); ++i) Guarded([&] { (*hooks.listeners[i])(level, message); });
  hooks.notifying = false;
}

void Log::Exception(const std::exception_ptr& error) { Write(LogLevel::Exception, MessageOf(error)); }

void Log::SetPrintLevel(LogLevel level) { printLevel = level; }

LogHook::LogHook(Listener listener) : _listener(std::move(listener)) {
  const std::scoped_lock lock(AllHooks().mutex);
  AllHooks().listeners.push_back(&_listener);
}

LogHook::~LogHook() {
  const std::scoped_lock lock(AllHooks().mutex);
  std::erase(AllHooks().listeners, &_listener);
}

std::string MessageOf(const std::exception_ptr& error) {
  if (!error) return {};
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& known) {
    return known.what();
  } catch (...) {
    return "unknown exception";
  }
}

}  // namespace cindervale::engine
