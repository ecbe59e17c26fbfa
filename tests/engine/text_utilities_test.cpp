/*
 * Checks the conversions between values and text: number and date formatting, strict parsing, hex
 * colours, and Unicode counting, trimming and splitting. The functions are called directly with
 * literal inputs, with no fixture or shared state, and many cases sit at the edge of a range or
 * hold malformed input.
 */
#include <limits>

#include <gtest/gtest.h>

#include "engine/core/color.h"
#include "engine/core/date_time.h"
#include "engine/core/format.h"
#include "engine/core/parse.h"
#include "engine/core/unicode.h"

namespace cindervale::engine {
namespace {

TEST(Format, LaysOutNumbers) {
  // Halves round away from zero, judged by the decimal digits and not the binary value. A result
  // that rounds to zero loses its minus sign, and an empty pattern gives the shortest text, with
  // an exponent for very large or small values.
  const struct {
    double value;
    const char* pattern;
    const char* expected;
  } cases[] = {
      {2.675, "0.##", "2.68"},  // 2.67499... in binary
      {2.5, "0", "3"},
      {-2.5, "0", "-3"},
      {999.995, "0.##", "1000"},
      {0.005, "0.##", "0.01"},
      {0.0005, "0.##", "0"},
      {-0.001, "0.##", "0"},
      {3, "0.0#", "3.0"},
      {7, "00", "07"},
      {0, "N0", "0"},
      {1234567.5, "N0", "1,234,568"},
      {-123456, "#,0", "-123,456"},
      {1e21, "0", "1000000000000000000000"},
      {1.5, "F3", "1.500"},
      {0.1, "", "0.1"},
      {1200, "R", "1200"},
      {1.5e20, "", "1.5E+20"},
      {0.00001, "", "1E-05"},
      {std::numeric_limits<double>::infinity(), "0.#", "Infinity"},
  };
  for (const auto& [value, pattern, expected] : cases) EXPECT_EQ(FormatValue(value, pattern), expected) << pattern;

  // The magnitude is one more than the largest signed 64-bit value, so it cannot be had by
  // negating the number in its own type.
  EXPECT_EQ(FormatValue(std::numeric_limits<std::int64_t>::min(), "N0"), "-9,223,372,036,854,775,808");
  // The float must be written at its own precision: widened to double, 1.8f would read
  // 1.7999999523162842.
  EXPECT_EQ(Format("{0:D4} {1:X2} {2}", 42, 10, 1.8f), "0042 0A 1.8");
}

TEST(Format, FillsHolesAndLeavesBadOnesAlone) {
  // An inserted value that looks like a hole is not filled in its turn.
  EXPECT_EQ(Format("{1} 고양이 {0}{0} {2}", 'x', std::string("{0}"), true), "{0} 고양이 xx True");
  EXPECT_EQ(Format("{{{0}}} {1} {x} {} { {0", 5), "{5} {1} {x} {} { {0");
  // 86,461 seconds are one day, one minute and one second. The second pattern holds a colon
  // itself, so only the first colon in a hole ends the index.
  EXPECT_EQ(Format("{0:yyyyMMdd-HHmmss} {0:HH:mm}", Instant::FromUnixSeconds(86'461)), "19700102-000101 00:01");
}

TEST(Parse, AcceptsOnlyWholeTextsInRange) {
  EXPECT_EQ(ParseInt(" +12 "), 12);
  EXPECT_EQ(ParseInt64("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(ParseDouble("-1.5e3"), -1500);
  EXPECT_EQ(ParseFloat("1.8"), 1.8f);
  EXPECT_EQ(ParseBool(" TRUE"), true);
  EXPECT_FALSE(ParseBool("1"));
  // The last of these is one above the largest 32-bit int.
  for (const char* bad : {"", "+", "+-1", "1.0", "12x", "2147483648"}) EXPECT_FALSE(ParseInt(bad)) << bad;
  for (const char* bad : {"1,5", "nan", "inf", "1e99", "0x10"}) EXPECT_FALSE(ParseFloat(bad)) << bad;
}

TEST(Color, ReadsAndWritesHex) {
  EXPECT_EQ(ParseColor("#54331f"), Color::Hex(0x54331F));
  EXPECT_EQ(ParseColor("#F00"), Color::Hex(0xFF0000));
  EXPECT_EQ(ParseColor("#0A1B2C80"), Color::Bytes(0x0A, 0x1B, 0x2C, 0x80));
  // Channels are clamped to 0 to 1 first, so 2 gives FF and -1 gives 00; 0.5 is 127.5 of 255 and
  // rounds up to 80 in hex.
  EXPECT_EQ(ToHexRgb({2, -1, 0.5f}), "FF0080");
  for (const char* bad : {"", "#", "54331F", "#54331", "#5433G1", "#-1331F"}) EXPECT_FALSE(ParseColor(bad)) << bad;
}

TEST(Unicode, CountsAndCutsInUtf16UnitsWithoutSplittingACharacter) {
  const std::string text = "a냥😺b";
  EXPECT_EQ(Utf16Length(text), 5u);
  EXPECT_EQ(ToUtf16(text), u"a냥😺b");
  // The cat takes two UTF-16 units, the third and fourth. A limit of 3 would cut it in half, so it
  // is dropped whole and two units remain.
  EXPECT_EQ(CutToUtf16Length(text, 3), "a냥");
  EXPECT_EQ(CutToUtf16Length(text, 4), "a냥😺");
}

TEST(Unicode, SurvivesBadBytes) {
  // Each bad byte becomes its own replacement character, both in the overlong pair and in the
  // sequence cut short at the end.
  EXPECT_EQ(DecodeUtf8("a\xC0\x80z\xEA\xB3"), U"a\uFFFD\uFFFDz\uFFFD\uFFFD");
  EXPECT_EQ(EncodeUtf8(std::u32string{0xD800, 0x110000}), "\uFFFD\uFFFD");
  EXPECT_EQ(Trim(" \xFF "), "\xFF");
}

TEST(Unicode, TrimsComparesAndSplits) {
  EXPECT_EQ(Trim("\u3000\t고 양\u00A0\n"), "고 양");
  EXPECT_TRUE(IsBlank(" \r\n"));
  EXPECT_TRUE(EqualsIgnoreCase("École", "éCOLE"));
  EXPECT_FALSE(EqualsIgnoreCase("key", "keys"));
  EXPECT_EQ(Join(Split(",a,,", ','), "|"), "|a||");
  // Replaced text is not searched again; otherwise a replacement that contains the search text
  // would never end.
  EXPECT_EQ(ReplaceAll("aXa", "a", "aa"), "aaXaa");
}

}  // namespace
}  // namespace cindervale::engine
