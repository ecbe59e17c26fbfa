/*
 * Reads a script line by line, and turns each line into calls on the simulation, the autoplayer or
 * the monkey. Run skips blank lines and comments, RunLine looks the first word up in a table, and
 * the command found takes the rest from an Arguments object. Commands report a fault by throwing,
 * and Run adds the line's number and text before passing it on. The autoplayer and the monkey's
 * random source live as long as the runner, so later commands carry on where earlier ones stopped.
 */
#include "playtest/script_runner.h"

#include <algorithm>
#include <istream>
#include <ostream>

#include <nlohmann/json.hpp>

#include "content/local_save_service.h"
#include "content/save/progress_json.h"
#include "engine/core/errors.h"
#include "engine/core/format.h"
#include "engine/core/parse.h"
#include "engine/core/unicode.h"
#include "engine/scene/scene.h"
#include "playtest/monkey.h"
#include "playtest/screen_probe.h"
#include "session/cindervale_game.h"

namespace cindervale::playtest {

/// What is left of a line. Names may hold spaces, so the last argument takes all the rest.
class ScriptRunner::Arguments {
 public:
  // Holds views into the caller's text and copies nothing, so the line must outlive the object and
  // the words taken from it.
  explicit Arguments(std::string_view text) : _rest(Trim(text)) {}

  std::string_view Word() {
    // With no blank left the search gives npos, which min turns into the whole remainder.
    const std::size_t end = std::min(_rest.find_first_of(" \t"), _rest.size());
    const std::string_view word = Required(_rest.substr(0, end));
    _rest = Trim(_rest.substr(end));
    return word;
  }

  // Leaves nothing behind, so an argument read after this one counts as missing.
  std::string_view Rest() { return Required(std::exchange(_rest, {})); }

  double Number(double most = 1e9) {
    const std::string_view word = Word();
    const auto number = ParseDouble(word);
    // Written as a negated range so that NaN, which fails both comparisons, is refused as well.
    // Both ends are allowed.
    if (!number || !(*number >= 0 && *number <= most)) {
      throw ArgumentError(Format("{0} is not a number from 0 to {1:0}", word, most));
    }
    return *number;
  }

  // For commands that end in a number: "wait 5 6" fails here, before any frame has run.
  double LastNumber() {
    const double number = Number();
    ExpectEnd();
    return number;
  }

  void ExpectEnd() const {
    if (!_rest.empty()) throw ArgumentError("too many arguments");
  }

 private:
  static std::string_view Required(std::string_view text) {
    if (text.empty()) throw ArgumentError("an argument is missing");
    return text;
  }

  std::string_view _rest;
};

ScriptRunner::ScriptRunner(Simulation& simulation, std::uint64_t seed, std::ostream& output)
    : _simulation(simulation), _monkeyRandom(seed), _output(output) {}

ScriptRunner::~ScriptRunner() = default;

void ScriptRunner::Run(std::istream& script) {
  int number = 0;
  for (std::string text; std::getline(script, text);) {
    // Counts blank lines and comments too, so that the number in an error matches the script's own
    // lines.
    ++number;
    const std::string_view line = Trim(StripByteOrderMark(text));
    if (line.empty() || line.starts_with('#')) continue;
    try {
      RunLine(line);
    } catch (const std::exception& error) {
      throw InvalidOperationError(Format("line {0}, \"{1}\": {2}", number, line, error.what()));
    }
  }
  // getline also stops at the plain end of the input; the bad bit tells a real read error from
  // that.
  if (script.bad()) throw InvalidOperationError("The script cannot be read.");
}

void ScriptRunner::RunLine(std::string_view line) {
  static constexpr std::pair<std::string_view, void (ScriptRunner::*)(Arguments&)> Commands[] = {
      {"wait", &ScriptRunner::Wait},   {"tap", &ScriptRunner::Tap},           {"hold", &ScriptRunner::Hold},
      {"drag", &ScriptRunner::Drag},   {"press", &ScriptRunner::Press},       {"back", &ScriptRunner::Back},
      {"type", &ScriptRunner::Type},   {"autoplay", &ScriptRunner::Autoplay}, {"monkey", &ScriptRunner::Monkey},
      {"shot", &ScriptRunner::Shot},   {"texts", &ScriptRunner::Texts},       {"progress", &ScriptRunner::Progress},
      {"stats", &ScriptRunner::Stats}, {"until", &ScriptRunner::Until},
  };

  Arguments arguments(line);
  const std::string_view verb = arguments.Word();
  // Names must match exactly, case included. The arguments have already moved past the verb.
  for (const auto& [name, command] : Commands) {
    if (name == verb) return (this->*command)(arguments);
  }
  throw ArgumentError("unknown command");
}

void ScriptRunner::Print(const Json& report) {
  // endl flushes, so whoever reads the output gets each report at once, and a failed write shows
  // up here and not at exit.
  if (!(_output << WriteJson(report) << std::endl)) throw InvalidOperationError("the report cannot be written");
}

void ScriptRunner::Wait(Arguments& arguments) { _simulation.Wait(arguments.LastNumber()); }

void ScriptRunner::Until(Arguments& arguments) {
  const std::int64_t frames = Simulation::FramesIn(arguments.Number());
  const std::string_view wanted = arguments.Rest();
  const auto shown = [&] {
    return std::ranges::any_of(VisibleTexts(), [&](const VisibleText& text) { return Contains(text.text, wanted); });
  };
  // Looks before the first step and again after the last. With a limit of 0 seconds the text must
  // already be showing.
  for (std::int64_t frame = 0; !shown(); ++frame) {
    if (frame == frames) throw InvalidOperationError("nothing visible reads that in time");
    _simulation.Step();
  }
}

void ScriptRunner::Tap(Arguments& arguments) { _simulation.Tap(ReachableCentre(arguments.Rest())); }

void ScriptRunner::Hold(Arguments& arguments) {
  // The path is a single word here, because the duration follows it: a name with a space works in
  // tap, but not in hold or as the start of a drag.
  const Vec2 point = ReachableCentre(arguments.Word());
  _simulation.Hold(point, arguments.LastNumber());
}

void ScriptRunner::Drag(Arguments& arguments) {
  const Vec2 from = ReachableCentre(arguments.Word());
  // Both ends are looked up before the finger goes down, so the target must be reachable before
  // the drag begins.
  _simulation.Drag(from, ReachableCentre(arguments.Rest()));
}

void ScriptRunner::Press(Arguments& arguments) {
  // Braces evaluate from left to right, so the first number is x. Both are fractions of the
  // screen: 0.5 0.25 on 1080 by 1920 is the point 540, 480. Unlike tap and hold, this does not
  // check what lies there.
  const Vec2 fraction{arguments.Number(1), arguments.Number(1)};
  _simulation.Hold(fraction * Screen::Current().Size(), arguments.LastNumber());
}

void ScriptRunner::Back(Arguments& arguments) {
  arguments.ExpectEnd();
  _simulation.PressBack();
}

void ScriptRunner::Type(Arguments& arguments) { _simulation.Type(arguments.Rest()); }

void ScriptRunner::Autoplay(Arguments& arguments) {
  const std::int64_t frames = Simulation::FramesIn(arguments.LastNumber());
  if (!_autoplayer) {
    CindervaleGame* const game = Scene::Find<CindervaleGame>();
    if (!game) throw InvalidOperationError("the scene has no game to play");
    _autoplayer.emplace(*game, [this](const char* milestone, int value, int seconds) {
      // The milestone becomes the key, as in {"stage": 12, "seconds": 340}.
      Print({{milestone, value}, {"seconds", seconds}});
    });
  }
  for (std::int64_t frame = 0; frame < frames; ++frame) {
    // The frame runs first, so the autoplayer decides on its outcome. It is given the fixed frame
    // length, not measured time, which keeps its clock in step with the simulation's.
    _simulation.Step();
    _autoplayer->Tick(Simulation::FrameSeconds);
  }
}

// The random source was seeded once, in the constructor, so a second monkey goes on with the
// sequence and does not repeat the first.
void ScriptRunner::Monkey(Arguments& arguments) { MonkeyAround(_simulation, _monkeyRandom, arguments.LastNumber()); }

void ScriptRunner::Shot(Arguments& arguments) {
  const std::string file(arguments.Rest());
  FileSystem::Disk().Write(file, _simulation.Screenshot());
}

void ScriptRunner::Texts(Arguments& arguments) {
  arguments.ExpectEnd();
  Json texts = Json::array();
  for (const VisibleText& text : VisibleTexts()) texts.push_back({{"path", text.path}, {"text", text.text}});
  Print({{"texts", std::move(texts)}});
}

void ScriptRunner::Progress(Arguments& arguments) {
  arguments.ExpectEnd();
  // Parsed again so that the progress is nested in the report as JSON and not as one quoted
  // string.
  Print({{"progress", ParseJson(WriteProgressJson(LocalSaveService::Data()))}});
}

void ScriptRunner::Stats(Arguments& arguments) {
  arguments.ExpectEnd();
  Print({{"stats", _simulation.TakeStats().Report()}});
}

}  // namespace cindervale::playtest
