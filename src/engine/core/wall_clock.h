#pragma once

#include <atomic>
#include <cstdint>

#include "engine/core/date_time.h"

namespace cindervale::engine {

/// Where the date and time come from. It is asked from any thread.
class ClockSource {
 public:
  virtual ~ClockSource() = default;
  virtual Instant UtcNow() const = 0;
  /// How far local time is ahead of UTC at that moment.
  virtual Duration LocalOffset(Instant at) const = 0;
};

/// The calendar time. The player can set it forward or back, so it never measures frames.
class WallClock {
 public:
  static Instant UtcNow();
  static LocalTime LocalNow();
  static Duration LocalOffset();

  /// Installs a source that the caller keeps alive; null is the system's clock. Returns the one it replaced.
  static const ClockSource* SetSource(const ClockSource* source);
};

/// A clock that moves only when told to. It is the `WallClock`'s source for as long as it lives.
class ManualClock final : public ClockSource {
 public:
  static constexpr Instant DefaultStart = Instant::UnixEpoch() + Duration::FromDays(20'468.5);  // 2026-01-15 12:00

  explicit ManualClock(Instant start = DefaultStart, Duration localOffset = {});
  ~ManualClock() override;

  void Set(Instant now) { _ticks = now.Ticks; }
  void Advance(Duration span) { Set(UtcNow() + span); }
  void AdvanceSeconds(double seconds) { Advance(Duration::FromSeconds(seconds)); }
  void SetLocalOffset(Duration offset) { _offsetTicks = offset.Ticks; }

  Instant UtcNow() const override { return {_ticks}; }
  Duration LocalOffset(Instant) const override { return {_offsetTicks}; }

 private:
  std::atomic<std::int64_t> _ticks;
  std::atomic<std::int64_t> _offsetTicks;
  const ClockSource* _previous;
};

}  // namespace cindervale::engine
