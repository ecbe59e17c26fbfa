/*
 * Reads the command line into Options, then plays either a script in a Simulation or the game by
 * hand in a window. Parsing fills the options in place, Play fills in a data folder if none is
 * named and picks the mode, and main turns what was logged into the exit code. One logged message
 * of level Missing or above is enough to make the run a failure, even if the script reached its
 * end.
 */
#include <atomic>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "app/command_line.h"
#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "playtest/scratch_folder.h"
#include "playtest/script_runner.h"
#include "playtest/shifted_clock.h"

namespace cindervale::playtest {
namespace {

struct Options {
  SimulationOptions simulation;
  std::string script;
  bool window = false;
  /// Otherwise a window keeps the real calendar.
  bool nowGiven = false;
};

void AddOptions(CLI::App& command, Options& options) {
  SimulationOptions& simulation = options.simulation;
  app::GameSwitches& switches = simulation.launch.switches;
  // Runs while the command line is parsed, after AddOptions has returned. It and the options below
  // write straight into the caller's Options, which must live until parsing is over. The
  // ValidationError is one of CLI11's parse errors, so CLI11_PARSE reports it and main returns.
  const auto readNow = [&](const std::string& text) {
    const auto now = ParseInstant(text);
    if (!now) throw CLI::ValidationError("--now", "expected a time such as 2026-08-01T09:00:00Z");
    simulation.now = *now;
    options.nowGiven = true;
  };

  app::AddLaunchOptions(command, simulation.launch);
  command.add_option("--seed", simulation.seed, "Seeds the game and the monkey (1)")->type_name("N");
  command.add_option("--lang", simulation.launch.language, "The device's language (ko)")
      ->check(CLI::IsMember({"ko", "en"}).description(""))
      ->type_name("ko|en");
  command.add_option_function<std::string>("--now", readNow, "Where the simulated wall clock starts")
      ->type_name("ISO-8601");
  command.add_flag("--post-launch", switches.postLaunch, "The post-launch features; implies --built-ui");
  command.add_flag("--cheats", switches.cheats, "The developer cheats");
  command.add_flag("--store", switches.store, "The sandbox store");
  command.add_flag("--built-ui", switches.builtUi, "Leave the authored canvas out");
  command.add_flag("--draw", simulation.drawEveryFrame, "Draw every frame");
  CLI::Option* window = command.add_flag("--window", options.window, "No script: play by hand, in real time");
  // Giving both a script and --window is a parse error. Giving neither passes the parser, and Play
  // refuses it.
  command.add_option("SCRIPT", options.script, "The script; - for standard input")->excludes(window);
}

void Play(Options options) {
  SimulationOptions& settings = options.simulation;
  // Declared ahead of the clock and the simulation so that it is destroyed after them: the folder
  // must still be there while the game shuts down.
  std::optional<ScratchFolder> scratch;
  if (settings.launch.dataFolder.empty()) settings.launch.dataFolder = scratch.emplace().Path();

  if (options.window) {
    // The Simulation seeds the generator in its constructor; this path makes none, so it seeds
    // here.
    Random::Seed(settings.seed);
    std::optional<ShiftedClock> clock;
    if (options.nowGiven) clock.emplace(settings.now);
    return app::PlayInWindow(settings.launch);
  }

  if (options.script.empty()) throw ArgumentError("Name a script, or - for standard input. --help lists the options.");
  std::ifstream file;
  if (options.script != "-") file.open(options.script);
  // For "-" the stream was never opened, which is not a failed state, so the check passes and
  // is_open() below chooses standard input.
  if (!file) throw ArgumentError("The script " + options.script + " cannot be read.");

  Simulation simulation(settings);
  ScriptRunner(simulation, settings.seed, std::cout).Run(file.is_open() ? file : std::cin);
}

}  // namespace
}  // namespace cindervale::playtest

int main(int argc, char** argv) {
  using namespace cindervale::playtest;

  Options options;
  CLI::App command("Plays Cindervale from a script, as fast as it can. See docs/playtest.md.");
  AddOptions(command, options);
  CLI11_PARSE(command, argc, argv);

  std::atomic<int> faults = 0;
  // Hooked up before Play starts, so that messages logged while the game loads count too. The
  // comparison adds 1 or 0.
  const LogHook counter([&](LogLevel level, std::string_view) { faults += level >= LogLevel::Missing; });
  Guarded([&] { Play(options); });
  return faults == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
