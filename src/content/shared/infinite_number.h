#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <string>

#include "content/layer.h"

namespace cindervale::content {

/// A number for health and damage, which outgrow a double: mantissa x 10^exponent. It is never negative, and whatever
/// would be (or would be NaN) is zero. The default value is zero.
class InfiniteNumber {
 public:
  static constexpr int MaximumSafeExponent = 1'000'000'000;
  static const InfiniteNumber Zero;
  static const InfiniteNumber One;

  constexpr InfiniteNumber() = default;
  InfiniteNumber(double mantissa, int exponent);
  static InfiniteNumber FromDouble(double value) { return {value, 0}; }
  static InfiniteNumber FromSignificantDigits(std::int64_t digits, int exponent) {
    return {static_cast<double>(digits), exponent};
  }

  /// In [1, 10), or 0.
  constexpr double Mantissa() const { return _mantissa; }
  constexpr int Exponent() const { return _exponent; }
  constexpr bool IsZero() const { return _mantissa <= 0; }
  constexpr bool IsPositive() const { return _mantissa > 0; }

  [[nodiscard]] InfiniteNumber Multiply(InfiniteNumber multiplier) const;
  [[nodiscard]] InfiniteNumber Multiply(double multiplier) const { return Multiply(FromDouble(multiplier)); }
  /// Stops at zero. An amount more than 16 orders of magnitude smaller changes nothing.
  [[nodiscard]] InfiniteNumber Subtract(InfiniteNumber amount) const;
  /// In [0, 1]: how full a health bar is.
  float RatioTo(InfiniteNumber maximum) const;

  /// -1, 0 or 1.
  int CompareTo(InfiniteNumber other) const;
  friend std::strong_ordering operator<=>(InfiniteNumber a, InfiniteNumber b) { return a.CompareTo(b) <=> 0; }
  friend constexpr bool operator==(InfiniteNumber, InfiniteNumber) = default;
  std::size_t Hash() const;

  std::string ToAbbreviatedString() const;
  std::string ToString() const { return ToAbbreviatedString(); }

 private:
  double _mantissa = 0;
  int _exponent = 0;
};

inline constexpr InfiniteNumber InfiniteNumber::Zero{};
inline constexpr InfiniteNumber InfiniteNumber::One = [] {
  InfiniteNumber one;
  one._mantissa = 1;
  return one;
}();

}  // namespace cindervale::content
