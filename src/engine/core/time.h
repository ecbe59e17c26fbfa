#pragma once

#include <algorithm>
#include <cstdint>

namespace cindervale::engine {

/// The frame clocks, in seconds since start-up. They stand still within a frame, and a frame may take no time at all.
class Time {
 public:
  /// The most scaled time one frame can take, so that a stall does not become a leap.
  static constexpr double MaxDelta = 1.0 / 3.0;

  static double Delta() { return _state.delta; }
  static double Now() { return _state.now; }
  /// Real time: neither scaled nor capped.
  static double UnscaledDelta() { return _state.unscaledDelta; }
  static double UnscaledNow() { return _state.unscaledNow; }
  static std::int64_t Frame() { return _state.frame; }

  static double Scale() { return _state.scale; }
  /// Takes effect with the next frame.
  static void SetScale(double scale) { _state.scale = std::max(0.0, scale); }

 private:
  friend class Runtime;

  struct State {
    double delta, now, unscaledDelta, unscaledNow, scale;
    std::int64_t frame;
  };

  static void Reset() { _state = {.scale = 1}; }
  static void Advance(double seconds) {
    _state.unscaledDelta = std::max(0.0, seconds);
    _state.delta = std::min(_state.unscaledDelta * _state.scale, MaxDelta);
    _state.unscaledNow += _state.unscaledDelta;
    _state.now += _state.delta;
    ++_state.frame;
  }

  static inline State _state{.scale = 1};
};

}  // namespace cindervale::engine
