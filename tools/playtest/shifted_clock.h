#pragma once

#include <chrono>

#include "engine/core/wall_clock.h"
#include "playtest/layer.h"

namespace cindervale::playtest {

/// Runs in real time from a chosen moment, in UTC. It is the `WallClock`'s source for as long as it lives.
class ShiftedClock final : public ClockSource {
 public:
  explicit ShiftedClock(Instant start) : _start(start), _previous(WallClock::SetSource(this)) {}
  ~ShiftedClock() override { WallClock::SetSource(_previous); }

  Instant UtcNow() const override {
    return _start + Duration::FromSeconds(std::chrono::duration<double>(Stopwatch::now() - _startedAt).count());
  }
  Duration LocalOffset(Instant) const override { return {}; }

 private:
  using Stopwatch = std::chrono::steady_clock;

  Instant _start;
  Stopwatch::time_point _startedAt = Stopwatch::now();
  const ClockSource* _previous;
};

}  // namespace cindervale::playtest
