#pragma once

#include <iosfwd>
#include <optional>
#include <string_view>

#include "engine/core/random.h"
#include "playtest/autoplayer.h"
#include "playtest/simulation.h"

namespace cindervale::playtest {

/// Carries out the lines of a playtest script (docs/playtest.md).
class ScriptRunner {
 public:
  /// Reports go to `output`, one JSON object a line.
  ScriptRunner(Simulation& simulation, std::uint64_t seed, std::ostream& output);
  ~ScriptRunner();

  /// Stops at the first line that fails, with an `InvalidOperationError` that quotes it.
  void Run(std::istream& script);

 private:
  class Arguments;

  void RunLine(std::string_view line);
  void Print(const Json& report);

  void Wait(Arguments& arguments);
  void Until(Arguments& arguments);
  void Tap(Arguments& arguments);
  void Hold(Arguments& arguments);
  void Drag(Arguments& arguments);
  void Press(Arguments& arguments);
  void Back(Arguments& arguments);
  void Type(Arguments& arguments);
  void Autoplay(Arguments& arguments);
  void Monkey(Arguments& arguments);
  void Shot(Arguments& arguments);
  void Texts(Arguments& arguments);
  void Progress(Arguments& arguments);
  void Stats(Arguments& arguments);

  Simulation& _simulation;
  RandomSource _monkeyRandom;
  std::ostream& _output;
  /// Made by the first `autoplay`; later ones carry on with its clock.
  std::optional<Autoplayer> _autoplayer;
};

}  // namespace cindervale::playtest
