/*
 * Runs a fresh engine in simulated time and gathers what it logs, so that an error nobody took
 * fails the test at the end. A restart keeps both temporary folders, which is how a test meets its
 * saved data and written assets again. Each step moves the wall clock and the runtime by the same
 * amount.
 */
#include "support/engine_fixture.h"

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/core/random.h"

namespace cindervale::test {

using namespace engine;

LogCapture::LogCapture()
    : _hook([this](LogLevel level, std::string_view message) {
        const std::scoped_lock lock(_mutex);
        _lines.emplace_back(level, message);
      }) {}

// `EngineTest` declares its log first and so destroys it last, which lets errors from the
// destruction of its other members still fail the test.
LogCapture::~LogCapture() { EXPECT_THAT(TakeErrors(), ::testing::IsEmpty()) << "Unexpected errors were logged."; }

std::vector<std::string> LogCapture::Take(LogLevel level) { return Take(level, level); }

std::vector<std::string> LogCapture::TakeErrors() { return Take(LogLevel::Error, LogLevel::Exception); }

std::vector<std::string> LogCapture::Take(LogLevel lowest, LogLevel highest) {
  const std::scoped_lock lock(_mutex);
  std::vector<std::string> taken;
  std::erase_if(_lines, [&](const auto& line) {
    if (line.first < lowest || line.first > highest) return false;
    taken.push_back(line.second);
    return true;
  });
  return taken;
}

EngineTest::EngineTest() { Restart(); }

void EngineTest::Restart() {
  // Quits before seeding, so that random numbers drawn during the shutdown cannot shift the
  // sequence of the new run.
  runtime.reset();
  Random::Seed(1);
  runtime.emplace(RuntimeSettings{.dataFolder = dataFolder.Path(), .assetOverrides = {assetFolder.Path()}});
}

void EngineTest::Step(double seconds) {
  clock.AdvanceSeconds(seconds);
  runtime->Step(seconds);
}

void EngineTest::RunFor(double seconds) {
  // Rounds to whole frames: 0.1 seconds gives 6 steps, while 0.005 seconds, 0.3 of a frame, gives
  // none.
  for (long frames = std::lround(seconds / FrameSeconds); frames > 0; --frames) Step();
}

void EngineTest::WriteAsset(std::string_view path, std::string_view bytes) {
  const std::filesystem::path file = std::filesystem::path(assetFolder.Path()) / path;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

}  // namespace cindervale::test
