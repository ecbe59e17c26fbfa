/*
 * Answers for the date and time from the installed source, or from the system's clock while there
 * is none. `Source` makes that choice anew for each question, and a `ManualClock` installs itself
 * for its lifetime.
 */
#include "engine/core/wall_clock.h"

#include <chrono>
#include <ctime>

namespace cindervale::engine {
namespace {

class SystemClock final : public ClockSource {
 public:
  Instant UtcNow() const override {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TicksPerSecond>>;
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return Instant::UnixEpoch() + Duration{sinceEpoch.count()};
  }

  Duration LocalOffset(Instant at) const override {
    const std::time_t seconds = at.UnixSeconds();
    std::tm local{};
    // Seconds east of UTC, made into ticks; zero if the conversion fails.
    return localtime_r(&seconds, &local) ? Duration{TicksPerSecond} * local.tm_gmtoff : Duration{};
  }
};

std::atomic<const ClockSource*> installedSource = nullptr;

const ClockSource& Source() {
  static const SystemClock system;
  // Read once, as another thread may change it between the test and the use.
  const ClockSource* installed = installedSource;
  return installed ? *installed : system;
}

}  // namespace

Instant WallClock::UtcNow() { return Source().UtcNow(); }

LocalTime WallClock::LocalNow() {
  const Instant now = UtcNow();
  return {now, Source().LocalOffset(now)};
}

Duration WallClock::LocalOffset() { return LocalNow().Offset; }

const ClockSource* WallClock::SetSource(const ClockSource* source) { return installedSource.exchange(source); }

// Installed last, when both values can already be read.
ManualClock::ManualClock(Instant start, Duration localOffset)
    : _ticks(start.Ticks), _offsetTicks(localOffset.Ticks), _previous(WallClock::SetSource(this)) {}

// Nested clocks must go in reverse order of their creation.
ManualClock::~ManualClock() { WallClock::SetSource(_previous); }

}  // namespace cindervale::engine
