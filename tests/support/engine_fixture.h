#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/wall_clock.h"
#include "engine/runtime.h"
#include "support/temp_folder.h"

namespace cindervale::test {

/// Records the log. An error or exception that the test has not taken fails it.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();

  /// The lines of that level since the last take.
  std::vector<std::string> Take(engine::LogLevel level);
  /// Errors and exceptions together.
  std::vector<std::string> TakeErrors();

 private:
  std::vector<std::string> Take(engine::LogLevel lowest, engine::LogLevel highest);

  std::mutex _mutex;
  std::vector<std::pair<engine::LogLevel, std::string>> _lines;
  engine::LogHook _hook;
};

/// A running engine with an empty scene and no devices, a fresh data folder, seeded randomness and a wall clock that
/// follows the frames.
class EngineTest : public ::testing::Test {
 protected:
  static constexpr double FrameSeconds = 1.0 / 60;

  EngineTest();
  /// Shuts down while the members of a derived fixture still live.
  void TearDown() override { runtime.reset(); }

  /// Quits and starts again on the same data folder.
  void Restart();
  void Step(double seconds = FrameSeconds);
  void RunFor(double seconds);
  /// Adds or overrides a file of the assets; the path has its extension.
  void WriteAsset(std::string_view path, std::string_view bytes);

  LogCapture log;
  engine::ManualClock clock;
  TempFolder dataFolder;
  TempFolder assetFolder;
  std::optional<engine::Runtime> runtime;
};

}  // namespace cindervale::test
