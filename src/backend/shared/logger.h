#pragma once

#include <functional>
#include <string_view>

namespace cindervale::backend {

/// The log of the code shared with the server. Without sinks, which is how the game runs, messages are dropped.
class Logger {
 public:
  using Sink = std::function<void(std::string_view message)>;

  /// Replaces both sinks.
  static void AddEvent(Sink log, Sink error) {
    _log = std::move(log);
    _error = std::move(error);
  }

  static void Log(std::string_view message) {
    if (_log) _log(message);
  }

  static void LogError(std::string_view message) {
    if (_error) _error(message);
  }

 private:
  static inline Sink _log;
  static inline Sink _error;
};

}  // namespace cindervale::backend
