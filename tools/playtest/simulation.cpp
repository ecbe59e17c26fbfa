/*
 * Runs the game in fixed steps of simulated time, with scripted input in place of a player's. Each
 * gesture feeds an input event and then steps, so the game has seen it before the call returns.
 * All frames go through RunFrame, which moves the simulated clock, chooses whether to draw and
 * times the work with the real clock. The window and its device are made at the first drawn frame,
 * so a run that draws nothing opens none.
 */
#include "playtest/simulation.h"

#include "engine/core/random.h"
#include "engine/core/saturate.h"
#include "engine/input/input.h"
#include "platform/gl/gl_device.h"
#include "platform/window.h"

namespace cindervale::playtest {
namespace {

using Stopwatch = std::chrono::steady_clock;

constexpr int Finger = 0;
constexpr int DragFrames = 12;

Screen ScreenFor(const app::LaunchOptions& launch) {
  const PixelRect picture = platform::PictureWithin(launch.width, launch.height);
  return {picture.width, picture.height};
}

/// As a window of that size shows it: between black bars, if it is wider than the picture.
Picture InWindow(const Picture& picture, const app::LaunchOptions& launch) {
  // Widened before multiplying, so the product is not computed in int.
  const std::size_t area = static_cast<std::size_t>(launch.width) * launch.height;
  Picture window{launch.width, launch.height, std::vector(area, Color32::From(Color::Black))};
  const int left = platform::PictureWithin(launch.width, launch.height).x;
  for (int y = 0; y < picture.height; ++y) {
    // Shifts each row right by the bar's width: with a window 1000 wide and a bar of 200, pixel 0
    // of row 3 goes to index 3200.
    for (int x = 0; x < picture.width; ++x) window.pixels.at(y * window.width + left + x) = picture.At(x, y);
  }
  return window;
}

}  // namespace

struct Simulation::Display {
  // Declared before the device, so it is built first and destroyed last.
  platform::Window window{{app::GameTitle, Screen::Current().width, Screen::Current().height, true}};
  platform::GlDevice device;
};

std::int64_t Simulation::FramesIn(double seconds) { return RoundToInt<std::int64_t>(seconds / FrameSeconds); }

Simulation::Simulation(const SimulationOptions& options) : _options(options), _clock(options.now) {
  // Comes before the game is made, so that random numbers drawn while it loads follow the seed
  // too.
  Random::Seed(options.seed);
  _game.emplace(options.launch, ScreenFor(options.launch));
  Step();
  // That frame finished the loading, and says nothing of what play costs.
  _stats = {};
}

Simulation::~Simulation() = default;

void Simulation::Step() { RunFrame(FrameSeconds, _options.drawEveryFrame); }

void Simulation::Wait(double seconds) {
  for (std::int64_t frames = FramesIn(seconds); frames > 0; --frames) Step();
}

void Simulation::Hold(const Vec2& point, double seconds) {
  InputFeed::Press(Finger, point);
  // Even a hold of 0 seconds lasts one frame, so that the game sees the finger down before it
  // lifts.
  Wait(std::max(seconds, FrameSeconds));
  InputFeed::Release(Finger, point);
  Step();
}

void Simulation::Drag(const Vec2& from, const Vec2& to) {
  InputFeed::Press(Finger, from);
  Step();
  for (int frame = 1; frame <= DragFrames; ++frame) {
    // Moves in twelve equal parts: frame 3 is a quarter of the way, and frame 12 is exactly the
    // end, where the finger lifts one step later.
    InputFeed::Move(Finger, Lerp(from, to, static_cast<double>(frame) / DragFrames));
    Step();
  }
  InputFeed::Release(Finger, to);
  Step();
}

void Simulation::PressBack() {
  InputFeed::PressKey(Key::Back);
  Step();
}

void Simulation::Type(std::string_view text) {
  InputFeed::Type(text);
  Step();
}

std::string Simulation::Screenshot() {
  // Draws a frame in which no simulated time passes. It still counts in the statistics.
  RunFrame(0, true);
  return InWindow(_display->device.ReadPicture(), _options.launch).ToPng();
}

void Simulation::RunFrame(double seconds, bool draw) {
  _clock.AdvanceSeconds(seconds);
  if (draw && !_display) _display = std::make_unique<Display>();
  // Set for each frame, since drawn and undrawn frames may alternate, as when a screenshot is
  // taken in a run without drawing.
  Rendering::SetDevice(draw ? &_display->device : nullptr);

  const Stopwatch::time_point start = Stopwatch::now();
  if (!draw) {
    _game->GetRuntime().Step(seconds);
    _stats.AddUpdate(Stopwatch::now() - start);
    return;
  }

  // The subscription moves this to where a camera begins, which parts update from drawing. If none
  // begins, the whole frame counts as drawing.
  Stopwatch::time_point drawStart = start;
  const ScopedSubscription mark = Rendering::BeginCamera().Subscribe([&](Camera&) { drawStart = Stopwatch::now(); });
  _game->GetRuntime().Step(seconds);
  // Called before the time is read below, so that its cost falls to the draw.
  _display->device.Finish();
  _stats.AddUpdate(drawStart - start);
  _stats.AddDraw(Stopwatch::now() - drawStart, Rendering::LastStats());
}

}  // namespace cindervale::playtest
