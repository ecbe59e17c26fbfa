#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace cindervale::engine {

/// `Missing` is art, sound or a glyph that was asked for and is not there: the game goes on, but a playtest fails.
enum class LogLevel : int { Debug, Info, Warning, Missing, Error, Exception };

/// The engine's log, written to standard error. Any thread may use it.
class Log {
 public:
  static void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
  static void Info(std::string_view message) { Write(LogLevel::Info, message); }
  static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
  static void Missing(std::string_view message) { Write(LogLevel::Missing, message); }
  static void Error(std::string_view message) { Write(LogLevel::Error, message); }
  static void Exception(const std::exception_ptr& error = std::current_exception());
  static void Write(LogLevel level, std::string_view message);

  /// Lines below this level are not printed; hooks still hear them. Starts at `Info`.
  static void SetPrintLevel(LogLevel level);
};

/// Hears every line for as long as it lives, on the thread that logged it. What a hook logs itself reaches no hook.
class LogHook {
 public:
  using Listener = std::function<void(LogLevel, std::string_view)>;

  explicit LogHook(Listener listener);
  ~LogHook();
  LogHook(const LogHook&) = delete;
  LogHook& operator=(const LogHook&) = delete;

 private:
  Listener _listener;
};

std::string MessageOf(const std::exception_ptr& error);

/// Runs `action` and logs what it throws. False if it threw.
template <class Action>
bool Guarded(Action&& action) {
  try {
    action();
    return true;
  } catch (...) {
    Log::Exception();
    return false;
  }
}

}  // namespace cindervale::engine
