#pragma once

#include <cmath>

#include "content/layer.h"

namespace cindervale::content {

inline double PowerOfTen(int exponent) { return std::pow(10.0, exponent); }

struct Scientific {
  /// In [1, 10).
  double mantissa;
  int exponent;
};

/// For a positive, finite value.
inline Scientific ToScientific(double value) {
  // Near the smallest doubles a power of ten is too coarse to divide by, and at last it is zero.
  constexpr int TinyOrders = 300;
  if (value < 1e-300) {
    const Scientific lifted = ToScientific(value * PowerOfTen(TinyOrders));
    return {lifted.mantissa, lifted.exponent - TinyOrders};
  }

  const int exponent = static_cast<int>(std::floor(std::log10(value)));
  const double mantissa = value / PowerOfTen(exponent);
  // The logarithm can round across a power of ten.
  if (mantissa >= 10) return {mantissa / 10, exponent + 1};
  if (mantissa < 1) return {mantissa * 10, exponent - 1};
  return {mantissa, exponent};
}

}  // namespace cindervale::content
