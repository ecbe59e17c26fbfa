#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include <glm/ext/matrix_double4x4.hpp>
#include <glm/ext/quaternion_double.hpp>
#include <glm/ext/vector_double2.hpp>
#include <glm/ext/vector_double3.hpp>
#include <glm/ext/vector_double4.hpp>
#include <glm/geometric.hpp>

/// Space is left-handed: x right, y up, z forward. Angles are degrees. GLM leaves a default-made value unset, so write
/// `Vec3 v{}` and `Quat q = NoRotation`; its scalars must be doubles (`v * 2.0`).
namespace cindervale::engine {

using Vec2 = glm::dvec2;
using Vec3 = glm::dvec3;
using Vec4 = glm::dvec4;
using Quat = glm::dquat;
using Mat4 = glm::dmat4;

inline constexpr double Pi = std::numbers::pi;
inline constexpr double Infinity = std::numeric_limits<double>::infinity();
inline constexpr double NotANumber = std::numeric_limits<double>::quiet_NaN();

inline constexpr Vec3 AxisRight{1, 0, 0};
inline constexpr Vec3 AxisUp{0, 1, 0};
inline constexpr Vec3 AxisForward{0, 0, 1};
inline constexpr Quat NoRotation{1, 0, 0, 0};

constexpr double Radians(double degrees) { return degrees * (Pi / 180); }
constexpr double Degrees(double radians) { return radians * (180 / Pi); }

/// Unlike `std::clamp`, defined when `low > high`: the lower bound is tested first.
constexpr double Clamp(double value, double low, double high) {
  return value < low ? low : (value > high ? high : value);
}
constexpr double Clamp01(double value) { return Clamp(value, 0, 1); }

constexpr double LerpUnclamped(double a, double b, double t) { return a + (b - a) * t; }
inline Vec2 LerpUnclamped(const Vec2& a, const Vec2& b, double t) { return a + (b - a) * t; }
inline Vec3 LerpUnclamped(const Vec3& a, const Vec3& b, double t) { return a + (b - a) * t; }
constexpr double Lerp(double a, double b, double t) { return LerpUnclamped(a, b, Clamp01(t)); }
inline Vec2 Lerp(const Vec2& a, const Vec2& b, double t) { return LerpUnclamped(a, b, Clamp01(t)); }
inline Vec3 Lerp(const Vec3& a, const Vec3& b, double t) { return LerpUnclamped(a, b, Clamp01(t)); }

/// Where `value` lies from `a` (0) to `b` (1), clamped; 0 when they are equal.
constexpr double InverseLerp(double a, double b, double value) { return a == b ? 0 : Clamp01((value - a) / (b - a)); }

/// From `a` to `b` as `t` goes from 0 to 1, easing in and out.
constexpr double SmoothStep(double a, double b, double t) {
  t = Clamp01(t);
  return LerpUnclamped(a, b, t * t * (3 - 2 * t));
}

/// Equal but for the rounding a 32-bit float would bring.
bool Approximately(double a, double b);
/// `value` wrapped into [0, length].
double Repeat(double value, double length);
/// The shortest turn from one angle to another, in (-180, 180].
double DeltaAngle(double from, double to);

double MoveTowards(double current, double target, double maxStep);
Vec3 MoveTowards(const Vec3& current, const Vec3& target, double maxStep);

/// A critically damped spring that never overshoots. A step of no time changes nothing.
double SmoothDamp(double current, double target, double& velocity, double smoothTime, double maxSpeed, double step);
double SmoothDampAngle(double current, double target, double& velocity, double smoothTime, double maxSpeed,
                       double step);

inline double Length(const Vec2& v) { return glm::length(v); }
inline double Length(const Vec3& v) { return glm::length(v); }
inline double LengthSquared(const Vec2& v) { return glm::dot(v, v); }
inline double LengthSquared(const Vec3& v) { return glm::dot(v, v); }
/// Zero for a vector too short to have a direction.
Vec3 Normalized(const Vec3& v);
double AngleBetween(const Vec3& a, const Vec3& b);

/// Turns about z, then x (positive looks down), then y (positive turns toward +x).
Quat Euler(double pitch, double yaw, double roll);
inline Quat Euler(const Vec3& degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
Quat AngleAxis(double degrees, const Vec3& axis);
/// Points +z along `forward` with +y as near `up` as it can be; no rotation for a zero `forward`.
Quat LookRotation(const Vec3& forward, const Vec3& up = AxisUp);
Quat FromToRotation(const Vec3& from, const Vec3& to);
Quat Inverse(const Quat& rotation);
/// Along the shorter arc, `t` clamped.
Quat Slerp(const Quat& a, const Quat& b, double t);
Quat RotateTowards(const Quat& current, const Quat& target, double maxDegrees);
double AngleBetween(const Quat& a, const Quat& b);

/// Scales, then rotates, then moves.
Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale);
/// For matrices without projection.
Mat4 AffineInverse(const Mat4& matrix);
inline Vec3 TransformPoint(const Mat4& matrix, const Vec3& point) { return Vec3(matrix * Vec4(point, 1)); }
inline Vec3 TransformVector(const Mat4& matrix, const Vec3& vector) { return Vec3(matrix * Vec4(vector, 0)); }

}  // namespace cindervale::engine
