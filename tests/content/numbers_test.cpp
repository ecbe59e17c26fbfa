/*
 * Checks the text form of large numbers and the arithmetic of InfiniteNumber, which holds a
 * mantissa and a power of ten. The cases sit where rounding carries into the next unit, where
 * precision runs out, and where results must settle on zero or a limit.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "content/shared/infinite_number.h"
#include "content/shared/number_units.h"

namespace cindervale::content {
namespace {

using namespace testing;

TEST(NumberText, AbbreviatesPlainNumbers) {
  // Values under 1000 are cut toward zero, so 999.5 shows 999. From 1000 on two decimals are
  // rounded, and 999995 would read 1000.00a, so it moves up to 1b.
  const std::pair<double, const char*> cases[] = {
      {0.99, "0"},         {-0.99, "0"},   {NAN, "0"},     {-1500, "-1.5a"}, {999, "999"},
      {999.5, "999"},      {998.5, "998"}, {1000, "1a"},   {1005, "1.01a"},  {1234, "1.23a"},
      {999994, "999.99a"}, {999995, "1b"}, {999996, "1b"}, {INFINITY, "∞"},  {-INFINITY, "-∞"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(NumberUnits::Format(value), text) << value;
}

TEST(NumberText, RunsThroughTheLettersIntoExponents) {
  // A letter step is three powers of ten: z is 26 * 3 = 78, aa is 81 and zz is 702 * 3 = 2106,
  // after which exponents take over. Halves go to the even digit here, so 2.5 shows 2 and 3.5
  // shows 4.
  const std::tuple<double, int, const char*> cases[] = {
      {9.999, 2, "1a"}, {2.5, 0, "2"},   {3.5, 0, "4"},    {5, -1, "0"},        {1, 78, "1z"},
      {1, 81, "1aa"},   {1, 159, "1ba"}, {1, 2106, "1zz"}, {1, 2109, "1e2109"}, {9.99999, 2108, "10e2108"},
  };
  for (const auto& [mantissa, exponent, text] : cases) EXPECT_EQ(NumberUnits::Format(mantissa, exponent), text);
}

TEST(InfiniteNumbers, StayNormalisedAtTheExtremes) {
  EXPECT_EQ(InfiniteNumber::FromDouble(-5), InfiniteNumber::Zero);
  EXPECT_EQ(InfiniteNumber::FromDouble(NAN), InfiniteNumber::Zero);
  EXPECT_EQ(InfiniteNumber(5, 9).Multiply(0), InfiniteNumber::Zero);
  // The product would be 2.5e1999999999; the exponent stops at the limit and the mantissa is kept.
  EXPECT_EQ(InfiniteNumber(5, 999999999).Multiply({5, 999999999}), InfiniteNumber(2.5, 1000000000));
  EXPECT_EQ(InfiniteNumber::One.Multiply(INFINITY).Exponent(), InfiniteNumber::MaximumSafeExponent);
  EXPECT_THAT(InfiniteNumber::FromDouble(5e-324).Mantissa(), AllOf(Ge(1), Lt(10)));
}

TEST(InfiniteNumbers, SubtractCompareAndFillAHealthBar) {
  EXPECT_EQ(InfiniteNumber(1, 3).Subtract({2.5, 2}), InfiniteNumber(7.5, 2));
  // At twenty powers of ten apart, 5 is finer than a double can resolve; at sixteen it still
  // counts.
  EXPECT_EQ(InfiniteNumber(1, 20).Subtract({5, 0}), InfiniteNumber(1, 20));
  EXPECT_LT(InfiniteNumber(1, 16).Subtract({5, 0}), InfiniteNumber(1, 16));
  EXPECT_TRUE(InfiniteNumber(5, 0).Subtract({7, 0}).IsZero());
  EXPECT_LT(InfiniteNumber(9.9, 4), InfiniteNumber(1, 5));
  EXPECT_LT(InfiniteNumber::Zero, InfiniteNumber(1, -5));
  EXPECT_EQ(InfiniteNumber::One.RatioTo({2, 0}), 0.5f);
  EXPECT_EQ(InfiniteNumber::One.RatioTo({1, 50}), 0);
  EXPECT_EQ(InfiniteNumber(4, 2).RatioTo({3, 2}), 1);
}

TEST(InfiniteNumbers, EqualOnesHashAlike) {
  // Equal values reached by different routes need equal hashes, or a hashed lookup would miss
  // them.
  const std::pair<InfiniteNumber, InfiniteNumber> equal[] = {
      {InfiniteNumber(2500, 0), {2.5, 3}},
      {InfiniteNumber::FromDouble(-5), InfiniteNumber::Zero},
      {InfiniteNumber(5, 9).Multiply(0), InfiniteNumber::Zero},
      {InfiniteNumber(3, 40).Subtract({3, 40}), InfiniteNumber::Zero},
  };
  for (const auto& [a, b] : equal) {
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.Hash(), b.Hash()) << a.ToString();
  }
  EXPECT_NE(InfiniteNumber(1, 3).Hash(), InfiniteNumber(1, 4).Hash());
}

}  // namespace
}  // namespace cindervale::content
