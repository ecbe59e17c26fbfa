#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <type_traits>
#include <utility>

// Arithmetic that stops at the ends of a type's range, where plain C++ would be undefined.
namespace cindervale::engine {

/// Truncates toward zero; NaN gives 0.
template <std::integral To, std::floating_point From>
constexpr To SaturatingCast(From value) {
  using Limits = std::numeric_limits<To>;
  if (value != value) return 0;  // NOLINT(misc-redundant-expression): std::isnan is not constexpr
  if (value <= static_cast<From>(Limits::min())) return Limits::min();
  if (value >= static_cast<From>(Limits::max())) return Limits::max();
  return static_cast<To>(value);
}

template <std::integral To, std::integral From>
constexpr To SaturatingCast(From value) {
  using Limits = std::numeric_limits<To>;
  if (std::cmp_less(value, Limits::min())) return Limits::min();
  if (std::cmp_greater(value, Limits::max())) return Limits::max();
  return static_cast<To>(value);
}

/// The result has the wider of the two operand types, here and below.
template <std::signed_integral A, std::signed_integral B, class Result = std::common_type_t<A, B>>
constexpr Result SaturatingAdd(A a, B b) {
  Result sum{};
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b < 0 ? std::numeric_limits<Result>::min() : std::numeric_limits<Result>::max();
}

template <std::signed_integral A, std::signed_integral B, class Result = std::common_type_t<A, B>>
constexpr Result SaturatingSubtract(A a, B b) {
  Result difference{};
  if (!__builtin_sub_overflow(a, b, &difference)) return difference;
  return b > 0 ? std::numeric_limits<Result>::min() : std::numeric_limits<Result>::max();
}

template <std::signed_integral A, std::signed_integral B, class Result = std::common_type_t<A, B>>
constexpr Result SaturatingMultiply(A a, B b) {
  Result product{};
  if (!__builtin_mul_overflow(a, b, &product)) return product;
  return (a < 0) != (b < 0) ? std::numeric_limits<Result>::min() : std::numeric_limits<Result>::max();
}

/// Halves go to the even neighbour: 0.5 gives 0, 1.5 and 2.5 give 2.
template <std::integral To = int>
To RoundToInt(double value) {
  return SaturatingCast<To>(std::nearbyint(value));
}

template <std::integral To = int>
To FloorToInt(double value) {
  return SaturatingCast<To>(std::floor(value));
}

template <std::integral To = int>
To CeilToInt(double value) {
  return SaturatingCast<To>(std::ceil(value));
}

}  // namespace cindervale::engine
