#pragma once

#include "engine/core/math.h"
#include "widgets/layer.h"

// Each takes a progress from 0 to 1, which it clamps.
namespace cindervale::ui {

constexpr double EaseInOut(double u) { return SmoothStep(0, 1, u); }

constexpr double EaseOutCubic(double u) {
  const double left = 1 - Clamp01(u);
  return 1 - left * left * left;
}

/// Passes 1 before it settles there, the further the greater `overshoot` is.
constexpr double EaseOutBack(double u, double overshoot) {
  const double v = Clamp01(u) - 1;
  return 1 + (overshoot + 1) * v * v * v + overshoot * v * v;
}

/// Eases from 0 to 1 as `x` goes from `start` to `start + length`.
constexpr double Ramp(double x, double start, double length) { return EaseInOut((x - start) / length); }

}  // namespace cindervale::ui
