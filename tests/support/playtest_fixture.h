#pragma once

#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "playtest/script_runner.h"
#include "support/engine_fixture.h"

namespace cindervale::test {

/// The whole game as shipped, played by script lines. Anything logged as missing fails the test, like an error.
class PlaytestTest : public ::testing::Test {
 protected:
  PlaytestTest();
  void TearDown() override;

  /// Starts the game with `options`. A game that runs quits first, and the wall clock goes on from there.
  void Start(double secondsAway = 0);
  /// Answers what the lines printed. Throws at the first that fails.
  std::string Play(std::string_view script);
  /// Whether some visible text contains this.
  bool Shows(std::string_view text) const;

  LogCapture log;
  TempFolder dataFolder;
  /// Files written here override the shipped assets.
  TempFolder configFolder;
  playtest::SimulationOptions options;
  std::optional<playtest::Simulation> simulation;
};

}  // namespace cindervale::test
