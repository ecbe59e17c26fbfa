#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/saturate.h"

namespace cindervale::engine {

inline constexpr std::int64_t TicksPerSecond = 10'000'000;
inline constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
inline constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
inline constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

/// A signed length of wall-clock time in 100 ns ticks. Arithmetic saturates.
struct Duration {
  std::int64_t Ticks = 0;

  static constexpr Duration FromSeconds(double seconds) { return FromUnits(seconds, TicksPerSecond); }
  static constexpr Duration FromMinutes(double minutes) { return FromUnits(minutes, TicksPerMinute); }
  static constexpr Duration FromHours(double hours) { return FromUnits(hours, TicksPerHour); }
  static constexpr Duration FromDays(double days) { return FromUnits(days, TicksPerDay); }

  constexpr double TotalSeconds() const { return static_cast<double>(Ticks) / TicksPerSecond; }

  // NOLINTNEXTLINE(modernize-use-nullptr): the linter takes the defaulted comparison for a literal zero
  friend constexpr auto operator<=>(Duration, Duration) = default;
  friend constexpr Duration operator+(Duration a, Duration b) { return {SaturatingAdd(a.Ticks, b.Ticks)}; }
  friend constexpr Duration operator-(Duration a, Duration b) { return {SaturatingSubtract(a.Ticks, b.Ticks)}; }
  friend constexpr Duration operator*(Duration a, std::int64_t n) { return {SaturatingMultiply(a.Ticks, n)}; }

 private:
  static constexpr Duration FromUnits(double count, std::int64_t ticksPerUnit) {
    const double ticks = count * static_cast<double>(ticksPerUnit);
    return {SaturatingCast<std::int64_t>(ticks < 0 ? ticks - 0.5 : ticks + 0.5)};
  }
};

/// What a calendar and a clock show.
struct CivilTime {
  int Year = 1;
  int Month = 1;
  int Day = 1;
  int Hour = 0;
  int Minute = 0;
  int Second = 0;
  int FractionTicks = 0;
};

/// A moment in UTC, in 100 ns ticks since 0001-01-01 (the default value). Arithmetic stops at the years 1 and 9999.
struct Instant {
  std::int64_t Ticks = 0;

  static constexpr std::int64_t MaxTicks = 3'652'059 * TicksPerDay - 1;
  static constexpr std::int64_t UnixEpochTicks = 719'162 * TicksPerDay;

  static constexpr Instant Min() { return {0}; }
  static constexpr Instant Max() { return {MaxTicks}; }
  static constexpr Instant UnixEpoch() { return {UnixEpochTicks}; }

  /// None when no such date or time exists.
  static std::optional<Instant> FromCivil(const CivilTime& utc);
  static Instant FromUnixSeconds(std::int64_t seconds);

  CivilTime ToCivil() const;
  std::int64_t UnixSeconds() const;
  /// The midnight (UTC) that began this day.
  constexpr Instant StartOfDay() const { return {Ticks - Ticks % TicksPerDay}; }

  /// Without a pattern, the round-trip form "2026-07-30T12:34:56.1234567Z". A pattern may hold yyyy, MM, dd, HH, mm, ss
  /// and one to seven f; other characters are copied.
  std::string ToString(std::string_view pattern = {}) const;

  // NOLINTNEXTLINE(modernize-use-nullptr): the linter takes the defaulted comparison for a literal zero
  friend constexpr auto operator<=>(Instant, Instant) = default;
  friend constexpr Duration operator-(Instant a, Instant b) { return {a.Ticks - b.Ticks}; }
  friend constexpr Instant operator+(Instant at, Duration span) { return Clamped(SaturatingAdd(at.Ticks, span.Ticks)); }
  friend constexpr Instant operator-(Instant at, Duration span) { return at + (Duration{} - span); }

 private:
  static constexpr Instant Clamped(std::int64_t ticks) { return {ticks < 0 ? 0 : ticks > MaxTicks ? MaxTicks : ticks}; }
};

/// A moment with the offset of the time zone it is seen from.
struct LocalTime {
  Instant Utc;
  Duration Offset;

  /// The local day as "yyyy-MM-dd"; such keys sort by date.
  std::string DateKey() const { return (Utc + Offset).ToString("yyyy-MM-dd"); }
};

/// Reads ISO 8601: a date, then optionally "T" or a space and HH:mm[:ss[.fraction]], then optionally "Z" or an offset.
/// A text without a zone is taken to be `assumedOffset` ahead of UTC.
std::optional<Instant> ParseInstant(std::string_view text, Duration assumedOffset = {});

/// Reads exactly "yyyy-MM-dd", as that day's midnight in UTC.
std::optional<Instant> ParseDateKey(std::string_view text);

}  // namespace cindervale::engine
