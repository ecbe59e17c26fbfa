#include <limits>
#include <set>

#include <gmock/gmock.h>

#include "engine/core/crypto.h"
#include "engine/core/random.h"
#include "engine/core/saturate.h"
#include "engine/core/wall_clock.h"

namespace cindervale::engine {
namespace {

constexpr int IntMax = std::numeric_limits<int>::max();
constexpr int IntMin = std::numeric_limits<int>::min();
constexpr std::int64_t LongMax = std::numeric_limits<std::int64_t>::max();

TEST(Saturate, StopsAtTheEndsOfTheRange) {
  EXPECT_EQ(SaturatingAdd(IntMax, 1), IntMax);
  EXPECT_EQ(SaturatingAdd(IntMin, -1), IntMin);
  EXPECT_EQ(SaturatingAdd(IntMax, std::int64_t{1}), 2'147'483'648);
  EXPECT_EQ(SaturatingSubtract(0, IntMin), IntMax);
  EXPECT_EQ(SaturatingMultiply(IntMax, -2), IntMin);
  EXPECT_EQ(SaturatingCast<std::int64_t>(9223372036854775808.0), LongMax);
  EXPECT_EQ(SaturatingCast<int>(std::numeric_limits<float>::quiet_NaN()), 0);
  EXPECT_EQ(SaturatingCast<int>(LongMax), IntMax);
  EXPECT_EQ(RoundToInt(2.5), 2);
  EXPECT_EQ(RoundToInt(3.5), 4);
  EXPECT_EQ(FloorToInt(-1e300), IntMin);
}

TEST(Instant, ReadsIsoTextAndWritesTheRoundTripForm) {
  const std::pair<const char*, const char*> cases[] = {
      {"2026-07-30T12:34:56.1234567Z", "2026-07-30T12:34:56.1234567Z"},
      {"2024-03-01T08:00:00.123456789+09:00", "2024-02-29T23:00:00.1234567Z"},
      {"2026-12-31 23:30-0130", "2027-01-01T01:00:00.0000000Z"},
      {"0001-01-01", "0001-01-01T00:00:00.0000000Z"},
      {"9999-12-31T23:59:59.9999999Z", "9999-12-31T23:59:59.9999999Z"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(ParseInstant(text).value().ToString(), expected);

  for (const char* bad : {"", "yesterday", "2026-02-29", "0000-01-01", "2026-07-30T24:00", "2026-07-30T12:34:56Zx"}) {
    EXPECT_FALSE(ParseInstant(bad)) << bad;
  }
  EXPECT_TRUE(ParseDateKey("2026-07-30"));
  EXPECT_FALSE(ParseDateKey("2026-07-30T00:00"));
  EXPECT_EQ(Instant::FromUnixSeconds(LongMax), Instant::Max());
  EXPECT_EQ(Instant::Min() - Duration::FromDays(1e30), Instant::Min());
}

TEST(WallClock, FollowsAManualClockWhileItLives) {
  {
    ManualClock clock(*ParseInstant("2001-09-09T14:59:59Z"), Duration::FromHours(9));
    EXPECT_EQ(WallClock::LocalNow().DateKey(), "2001-09-09");
    clock.AdvanceSeconds(1);
    EXPECT_EQ(WallClock::LocalNow().DateKey(), "2001-09-10");
    EXPECT_EQ(WallClock::UtcNow().UnixSeconds(), 1'000'047'600);
  }
  EXPECT_GT(WallClock::UtcNow().ToCivil().Year, 2020);
}

TEST(Random, CoversItsRangeAndRepeatsForASeed) {
  const auto draw = [] {
    Random::Seed(7);
    std::vector<int> values(100);
    for (int& value : values) value = Random::Range(-1, 2);
    return values;
  };
  const std::vector<int> values = draw();
  EXPECT_EQ(values, draw());
  EXPECT_EQ(std::set(values.begin(), values.end()), (std::set{-1, 0, 1}));
  EXPECT_EQ(Random::Range(4, 4), 4);
  EXPECT_LT(Random::Range(IntMin, IntMax), IntMax);

  EXPECT_THAT(Random::Guid(),
              testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
  EXPECT_NE(Random::GuidDigits(), Random::GuidDigits());
}

TEST(Crypto, MatchesTheSha256TestVector) {
  EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

}  // namespace
}  // namespace cindervale::engine
