/*
 * Runs the whole game on temporary folders and feeds it script lines. Starting again replaces the
 * simulation but keeps the folders, so what the game stored there carries over.
 */
#include "support/playtest_fixture.h"

#include <algorithm>

#include "engine/core/unicode.h"
#include "playtest/screen_probe.h"

namespace cindervale::test {

using namespace engine;

PlaytestTest::PlaytestTest() {
  options.launch.dataFolder = dataFolder.Path();
  options.launch.configFolder = configFolder.Path();
}

void PlaytestTest::TearDown() {
  // Quits before the check, so that lines logged as missing during the shutdown count too.
  simulation.reset();
  EXPECT_THAT(log.Take(LogLevel::Missing), ::testing::IsEmpty());
}

void PlaytestTest::Start(double secondsAway) {
  // Without this, a restarted game would begin from the time of the last start again.
  if (simulation) options.now = WallClock::UtcNow();
  options.now = options.now + Duration::FromSeconds(secondsAway);
  simulation.reset();
  simulation.emplace(options);
}

std::string PlaytestTest::Play(std::string_view script) {
  std::istringstream lines{std::string(script)};
  std::ostringstream output;
  playtest::ScriptRunner(*simulation, options.seed, output).Run(lines);
  return output.str();
}

bool PlaytestTest::Shows(std::string_view text) const {
  return std::ranges::any_of(playtest::VisibleTexts(), [&](const auto& shown) { return Contains(shown.text, text); });
}

}  // namespace cindervale::test
