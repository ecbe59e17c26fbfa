#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "app/launch.h"
#include "engine/core/wall_clock.h"
#include "playtest/frame_stats.h"

namespace cindervale::playtest {

struct SimulationOptions {
  app::LaunchOptions launch{.language = "ko"};
  std::uint64_t seed = 1;
  Instant now = ManualClock::DefaultStart;
  bool drawEveryFrame = false;
};

/// The real game at a fixed 60 frames a second, under a wall clock that follows the frames, with one finger to play it.
class Simulation {
 public:
  static constexpr double FrameSeconds = 1.0 / 60;
  static std::int64_t FramesIn(double seconds);

  /// Throws when the game cannot start.
  explicit Simulation(const SimulationOptions& options);
  ~Simulation();

  void DrawEveryFrame(bool draw) { _options.drawEveryFrame = draw; }

  void Step();
  void Wait(double seconds);
  /// Positions are screen pixels. Each gesture ends with the finger lifted and that seen by the game.
  void Hold(const Vec2& point, double seconds);
  void Tap(const Vec2& point) { Hold(point, 0); }
  void Drag(const Vec2& from, const Vec2& to);
  void PressBack();
  void Type(std::string_view text);

  /// Draws a frame in which no time passes. The bytes of a PNG file.
  std::string Screenshot();
  /// For the frames since the last take.
  FrameStats TakeStats() { return std::exchange(_stats, {}); }

  ManualClock& Clock() { return _clock; }

 private:
  struct Display;

  void RunFrame(double seconds, bool draw);

  SimulationOptions _options;
  ManualClock _clock;
  /// Opened by the first frame that is drawn.
  std::unique_ptr<Display> _display;
  std::optional<app::RunningGame> _game;
  FrameStats _stats;
};

}  // namespace cindervale::playtest
