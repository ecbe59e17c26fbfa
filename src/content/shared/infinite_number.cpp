/*
 * Keeps values too large for a double as a mantissa and a power of ten. Multiply and Subtract work
 * on the two parts apart and hand the raw result to the constructor, which brings the mantissa
 * back into [1, 10). CompareTo, RatioTo and Hash rely on that single form for each value, in which
 * zero has mantissa 0 and exponent 0.
 */
#include "content/shared/infinite_number.h"

#include <algorithm>
#include <functional>

#include "content/shared/number_units.h"
#include "content/shared/scientific.h"

namespace cindervale::content {
namespace {

constexpr double LargestMantissa = 9.99999999999999;
constexpr int DigitsOfDouble = 16;
constexpr int SmallestFloatExponent = -45;

// Adds in 64 bits, so the sum cannot overflow before the clamp. With exponents held within a
// billion either way, the difference of two of them still fits an int.
int SaturatingExponentAdd(int left, int right) {
  constexpr std::int64_t Bound = InfiniteNumber::MaximumSafeExponent;
  return static_cast<int>(std::clamp(std::int64_t{left} + right, -Bound, Bound));
}

}  // namespace

InfiniteNumber::InfiniteNumber(double mantissa, int exponent) {
  // Written as a negation so that NaN, which fails every comparison, also leaves the default zero.
  if (!(mantissa > 0)) return;
  if (std::isinf(mantissa)) {
    _mantissa = LargestMantissa;
    _exponent = MaximumSafeExponent;
    return;
  }
  const Scientific normal = ToScientific(mantissa);
  _mantissa = normal.mantissa;
  _exponent = SaturatingExponentAdd(exponent, normal.exponent);
}

InfiniteNumber InfiniteNumber::Multiply(InfiniteNumber multiplier) const {
  // The product of the mantissas can reach almost 100: 5e3 times 4e2 gives 20 and exponent 5,
  // which the constructor turns into 2e6.
  return {_mantissa * multiplier._mantissa, SaturatingExponentAdd(_exponent, multiplier._exponent)};
}

InfiniteNumber InfiniteNumber::Subtract(InfiniteNumber amount) const {
  if (IsZero() || amount.IsZero()) return *this;
  // Must come before the subtraction, which from here on has a positive result.
  if (*this <= amount) return Zero;
  const int ordersSmaller = _exponent - amount._exponent;
  if (ordersSmaller > DigitsOfDouble) return *this;
  // The amount is rescaled to this exponent: 1.5e6 less 7e5 is 1.5 - 0.7 = 0.8 at exponent 6,
  // stored as 8e5.
  return {_mantissa - amount._mantissa * PowerOfTen(-ordersSmaller), _exponent};
}

float InfiniteNumber::RatioTo(InfiniteNumber maximum) const {
  if (IsZero() || maximum.IsZero()) return 0;
  if (*this >= maximum) return 1;
  const int orders = _exponent - maximum._exponent;
  if (orders < SmallestFloatExponent) return 0;
  return static_cast<float>(std::clamp(_mantissa / maximum._mantissa * PowerOfTen(orders), 0.0, 1.0));
}

int InfiniteNumber::CompareTo(InfiniteNumber other) const {
  // Exponents decide only between positive values; zero has exponent 0 and would otherwise outrank
  // 5e-3.
  if (IsPositive() && other.IsPositive() && _exponent != other._exponent) return _exponent < other._exponent ? -1 : 1;
  return (_mantissa > other._mantissa) - (_mantissa < other._mantissa);
}

std::size_t InfiniteNumber::Hash() const {
  return (std::hash<double>{}(_mantissa)*397) ^ static_cast<std::size_t>(_exponent);
}

std::string InfiniteNumber::ToAbbreviatedString() const { return NumberUnits::Format(_mantissa, _exponent); }

}  // namespace cindervale::content
