#pragma once

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "world/layer.h"

// The small moves that the battle's effects have in common.
namespace cindervale::world {

/// From 0 to 1, easing in and out; `t` is clamped.
constexpr double Smooth(double t) { return SmoothStep(0, 1, t); }
/// From 0 to 1, fast at first, and the more so the higher the power; `t` is clamped.
inline double EaseOut(double t, int power) { return 1 - std::pow(1 - Clamp01(t), power); }
/// Rises from 0 to 1 and falls back as `t` goes from 0 to 1: a thrown thing's height.
constexpr double Parabola(double t) { return 4 * t * (1 - t); }
/// The same with a sine's shape; `t` is clamped.
inline double SineArch(double t) { return std::sin(Pi * Clamp01(t)); }

/// Turned further about its own axes.
inline Quat Tumbled(const Quat& rotation, const Vec3& degrees) { return glm::normalize(rotation * Euler(degrees)); }

// All three are uniform, and draw from `random`.
Vec3 RandomDirection(RandomSource& random);
Vec3 RandomInsideUnitSphere(RandomSource& random);
Quat RandomRotation(RandomSource& random);

}  // namespace cindervale::world
