/*
 * Converts between tick counts, calendar fields and text. Reading goes through DateReader, which
 * consumes the text from the front and fills a CivilTime; Instant::FromCivil then checks the
 * ranges and the calendar before any ticks are computed. Writing goes the other way: ToCivil
 * splits the ticks, and ToString eats its pattern piece by piece through AppendField. Offsets are
 * applied last, on whole instants, so that crossing midnight or a year needs no special care.
 */
#include "engine/core/date_time.h"

#include <algorithm>
#include <chrono>

#include "engine/core/format.h"
#include "engine/core/unicode.h"

namespace cindervale::engine {
namespace {

constexpr std::int64_t UnixEpochDay = Instant::UnixEpochTicks / TicksPerDay;
constexpr std::size_t FractionDigits = 7;
constexpr int MaxOffsetHours = 14;
constexpr std::string_view RoundTripPattern = "yyyy-MM-ddTHH:mm:ss.fffffffZ";

struct PatternField {
  std::string_view letters;
  int CivilTime::*member;
};
constexpr PatternField PatternFields[] = {{"yyyy", &CivilTime::Year}, {"MM", &CivilTime::Month},
                                          {"dd", &CivilTime::Day},    {"HH", &CivilTime::Hour},
                                          {"mm", &CivilTime::Minute}, {"ss", &CivilTime::Second}};

constexpr bool InRange(std::int64_t value, std::int64_t min, std::int64_t max) { return value >= min && value <= max; }

/// Appends what the start of the pattern stands for and returns how much of the pattern that took.
std::size_t AppendField(std::string& text, const CivilTime& time, std::string_view pattern) {
  // Matching is case-sensitive, which keeps MM (month) apart from mm (minute). A lone letter such
  // as "M" matches nothing here and is copied as it stands.
  for (const auto& [letters, member] : PatternFields) {
    if (!pattern.starts_with(letters)) continue;
    text += FormatValue(time.*member, std::string(letters.size(), '0'));
    return letters.size();
  }
  if (pattern[0] != 'f') {
    text += pattern[0];
    return 1;
  }
  // With nothing but f left, the search finds no end, and the pattern's size bounds the count
  // instead.
  const std::size_t digits = std::min({pattern.find_first_not_of('f'), pattern.size(), FractionDigits});
  // Padding to seven digits before cutting keeps the leading zeros: 50,000 ticks become "0050000",
  // and "fff" gives "005". The rest is cut off, not rounded.
  text += FormatValue(time.FractionTicks, "D7").substr(0, digits);
  return digits;
}

class DateReader {
 public:
  explicit DateReader(std::string_view text) : _rest(text) {}

  bool AtEnd() const { return _rest.empty(); }

  // Consumes the character only on a match, so callers can try alternatives one after another.
  bool Skip(char expected) {
    if (!_rest.starts_with(expected)) return false;
    _rest.remove_prefix(1);
    return true;
  }

  bool ReadDate(CivilTime& time) {
    return ReadDigits(4, time.Year) && Skip('-') && ReadDigits(2, time.Month) && Skip('-') && ReadDigits(2, time.Day);
  }

  bool ReadTime(CivilTime& time) {
    if (!(ReadDigits(2, time.Hour) && Skip(':') && ReadDigits(2, time.Minute))) return false;
    if (!Skip(':')) return true;
    // Seconds may be left out together with their colon, but a colon demands two digits and a dot
    // at least one.
    return ReadDigits(2, time.Second) && (!Skip('.') || ReadFraction(time.FractionTicks));
  }

  bool ReadZone(Duration& offset) {
    if (Skip('Z') || Skip('z')) {
      offset = {};
      return true;
    }
    const bool behind = Skip('-');
    int hours = 0;
    int minutes = 0;
    if (!(behind || Skip('+')) || !ReadDigits(2, hours)) return false;
    // Takes "+05", "+0530" and "+05:30". A colon, or any text left over, makes the minutes
    // compulsory.
    if ((Skip(':') || !AtEnd()) && !ReadDigits(2, minutes)) return false;
    offset = Duration::FromMinutes(hours * 60 + minutes) * (behind ? -1 : 1);
    return hours <= MaxOffsetHours && minutes < 60;
  }

 private:
  // Either reads exactly this many digits or leaves both the text and the value untouched.
  bool ReadDigits(std::size_t count, int& value) {
    if (_rest.size() < count || !std::ranges::all_of(_rest.substr(0, count), IsAsciiDigit)) return false;
    value = 0;
    for (const char digit : _rest.substr(0, count)) value = value * 10 + (digit - '0');
    _rest.remove_prefix(count);
    return true;
  }

  bool ReadFraction(int& ticks) {
    bool any = false;
    // The first digit weighs 1,000,000 ticks, so ".5" adds 5,000,000. After the seventh digit the
    // weight is 0: further digits are consumed but add nothing.
    for (int digit = 0, weight = TicksPerSecond / 10; ReadDigits(1, digit); weight /= 10) {
      ticks += digit * weight;
      any = true;
    }
    return any;
  }

  std::string_view _rest;
};

}  // namespace

std::optional<Instant> Instant::FromCivil(const CivilTime& utc) {
  // The ranges are checked before the values go into the chrono types, which store them in
  // narrower integers. The day is held only to 31 here; date.ok() below refuses such dates as 30
  // February.
  if (!InRange(utc.Year, 1, 9999) || !InRange(utc.Month, 1, 12) || !InRange(utc.Day, 1, 31) ||
      !InRange(utc.Hour, 0, 23) || !InRange(utc.Minute, 0, 59) || !InRange(utc.Second, 0, 59) ||
      !InRange(utc.FractionTicks, 0, TicksPerSecond - 1)) {
    return std::nullopt;
  }
  const std::chrono::year_month_day date = std::chrono::year(utc.Year) / utc.Month / utc.Day;
  if (!date.ok()) return std::nullopt;
  // chrono counts days from 1970, ticks count from year 1, and UnixEpochDay bridges the two.
  const std::int64_t day = std::chrono::sys_days(date).time_since_epoch().count() + UnixEpochDay;
  return Instant{day * TicksPerDay + utc.Hour * TicksPerHour + utc.Minute * TicksPerMinute +
                 utc.Second * TicksPerSecond + utc.FractionTicks};
}

Instant Instant::FromUnixSeconds(std::int64_t seconds) { return UnixEpoch() + Duration{TicksPerSecond} * seconds; }

CivilTime Instant::ToCivil() const {
  const std::chrono::year_month_day date{std::chrono::sys_days(std::chrono::days(Ticks / TicksPerDay - UnixEpochDay))};
  return {.Year = static_cast<int>(date.year()),
          .Month = static_cast<int>(static_cast<unsigned>(date.month())),
          .Day = static_cast<int>(static_cast<unsigned>(date.day())),
          .Hour = static_cast<int>(Ticks / TicksPerHour % 24),
          .Minute = static_cast<int>(Ticks / TicksPerMinute % 60),
          .Second = static_cast<int>(Ticks / TicksPerSecond % 60),
          .FractionTicks = static_cast<int>(Ticks % TicksPerSecond)};
}

// Each side is cut to whole seconds before subtracting, so times before 1970 round down: half a
// second before the epoch gives -1, not 0.
std::int64_t Instant::UnixSeconds() const { return Ticks / TicksPerSecond - UnixEpochTicks / TicksPerSecond; }

std::string Instant::ToString(std::string_view pattern) const {
  // AppendField takes at least one character from a pattern that isn't empty, so the loop below
  // comes to an end.
  if (pattern.empty() || pattern == "O") pattern = RoundTripPattern;
  const CivilTime time = ToCivil();
  std::string text;
  while (!pattern.empty()) pattern.remove_prefix(AppendField(text, time, pattern));
  return text;
}

std::optional<Instant> ParseInstant(std::string_view text, Duration assumedOffset) {
  DateReader reader(Trim(text));
  CivilTime time;
  // Stays in force unless the text names a zone, which ReadZone then writes over it.
  Duration offset = assumedOffset;
  if (!reader.ReadDate(time)) return std::nullopt;
  if ((reader.Skip('T') || reader.Skip(' ')) && !reader.ReadTime(time)) return std::nullopt;
  if (!reader.AtEnd() && !(reader.ReadZone(offset) && reader.AtEnd())) return std::nullopt;
  const std::optional<Instant> shown = Instant::FromCivil(time);
  // The fields show local time, so the offset is taken away: 12:00+02:00 is 10:00 UTC.
  return shown ? std::optional(*shown - offset) : std::nullopt;
}

std::optional<Instant> ParseDateKey(std::string_view text) {
  DateReader reader(text);
  CivilTime date;
  // Unlike ParseInstant, this trims nothing, so a surrounding space or a trailing time makes it
  // fail.
  return reader.ReadDate(date) && reader.AtEnd() ? Instant::FromCivil(date) : std::nullopt;
}

}  // namespace cindervale::engine
