/*
 * Does the engine's scalar, vector and rotation arithmetic in doubles, turning degrees into
 * radians just around the trigonometry. Vectors too short to have a direction become zero, and the
 * functions that build rotations test for that zero instead of dividing by it. Rotations passed in
 * are taken to be of unit length: the inverse is a mere conjugate, and angles come straight from a
 * dot product.
 */
#include "engine/core/math.h"

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/quaternion.hpp>

namespace cindervale::engine {
namespace {

constexpr double ShortestDirection = 1e-5;

template <class Vector>
Vector StepTowards(const Vector& current, const Vector& target, double maxStep) {
  const Vector way = target - current;
  const double distance = Length(way);
  // The test for zero distance keeps a negative `maxStep` from dividing by zero.
  return distance <= maxStep || distance == 0 ? target : current + way * (maxStep / distance);
}

template <class Vector>
Vector DirectionOf(const Vector& v) {
  const double length = Length(v);
  return length > ShortestDirection ? v / length : Vector{};
}

}  // namespace

bool Approximately(double a, double b) {
  constexpr double Smallest = std::numeric_limits<float>::denorm_min() * 8.0;
  // The comparison is strict, so without `Smallest` two zeros would not count as equal. Near
  // 1000000 the tolerance is about 1, so 1000000 and 1000000.5 match.
  return std::abs(a - b) < std::max(1e-6 * std::max(std::abs(a), std::abs(b)), Smallest);
}

// Flooring makes negatives wrap upward: -30 with length 360 gives -30 + 360 = 330. The clamp
// catches results that rounding pushes just outside the range.
double Repeat(double value, double length) { return Clamp(value - std::floor(value / length) * length, 0, length); }

double DeltaAngle(double from, double to) {
  const double turn = Repeat(to - from, 360);
  return turn > 180 ? turn - 360 : turn;
}

double MoveTowards(double current, double target, double maxStep) {
  if (std::abs(target - current) <= maxStep) return target;
  return target < current ? current - maxStep : current + maxStep;
}

Vec3 MoveTowards(const Vec3& current, const Vec3& target, double maxStep) {
  return StepTowards(current, target, maxStep);
}

// Evaluates the spring's exact solution over `step` rather than adding up small moves, so long
// steps stay stable. The caller keeps `velocity` between calls.
double SmoothDamp(double current, double target, double& velocity, double smoothTime, double maxSpeed, double step) {
  if (step <= 0) return current;

  // Keeps the division below finite, and keeps `reach` from becoming infinity times zero when
  // `maxSpeed` is infinite.
  smoothTime = std::max(smoothTime, 1e-4);
  const double stiffness = 2 / smoothTime;
  const double reach = maxSpeed * smoothTime;
  // The speed limit works by shortening the distance the spring feels; `current - offset` then
  // stands in for the target.
  const double offset = Clamp(current - target, -reach, reach);
  const double decay = std::exp(-stiffness * step);
  const double drift = (velocity + stiffness * offset) * step;
  const double next = current - offset + (offset + drift) * decay;

  // True when the step passed the real target: from 0 towards 10, a `next` of 10.2 gives true on
  // both sides, so 10 is returned and the motion stops.
  if ((target > current) == (next > target)) {
    velocity = 0;
    return target;
  }
  velocity = (velocity - stiffness * drift) * decay;
  return next;
}

double SmoothDampAngle(double current, double target, double& velocity, double smoothTime, double maxSpeed,
                       double step) {
  // Aims at the nearest equivalent of the target: from 350 towards 10 it heads for 370, so results
  // may leave [0, 360).
  return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothTime, maxSpeed, step);
}

Vec3 Normalized(const Vec3& v) { return DirectionOf(v); }

double AngleBetween(const Vec3& a, const Vec3& b) {
  // Needs no unit vectors, stays accurate near 0 and 180 degrees, and gives 0 if either vector is
  // zero.
  return Degrees(std::atan2(Length(glm::cross(a, b)), glm::dot(a, b)));
}

Quat Euler(double pitch, double yaw, double roll) {
  return glm::angleAxis(Radians(yaw), AxisUp) * glm::angleAxis(Radians(pitch), AxisRight) *
         glm::angleAxis(Radians(roll), AxisForward);
}

Quat AngleAxis(double degrees, const Vec3& axis) {
  const Vec3 direction = Normalized(axis);
  return direction == Vec3{} ? NoRotation : glm::angleAxis(Radians(degrees), direction);
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
  const Vec3 z = Normalized(forward);
  const Vec3 x = Normalized(glm::cross(up, z));
  // `x` is zero when `forward` is parallel to `up` or either is too short. The shortest turn from
  // +z then serves, which is no rotation for a zero `z`.
  if (x == Vec3{}) return FromToRotation(AxisForward, z);
  return glm::quat_cast(glm::dmat3(x, glm::cross(z, x), z));
}

Quat FromToRotation(const Vec3& from, const Vec3& to) {
  const Vec3 a = Normalized(from);
  const Vec3 b = Normalized(to);
  return a == Vec3{} || b == Vec3{} ? NoRotation : Quat(a, b);
}

Quat Inverse(const Quat& rotation) { return glm::conjugate(rotation); }

Quat Slerp(const Quat& a, const Quat& b, double t) { return glm::normalize(glm::slerp(a, b, Clamp01(t))); }

Quat RotateTowards(const Quat& current, const Quat& target, double maxDegrees) {
  const double angle = AngleBetween(current, target);
  return angle <= maxDegrees || angle == 0 ? target : Slerp(current, target, maxDegrees / angle);
}

double AngleBetween(const Quat& a, const Quat& b) {
  // A quaternion and its negative are the same rotation, hence the absolute value. Rounding can
  // lift the dot product above 1, where `acos` would give NaN.
  return Degrees(2 * std::acos(std::min(std::abs(glm::dot(a, b)), 1.0)));
}

Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale) {
  const glm::dmat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

Mat4 AffineInverse(const Mat4& matrix) { return glm::affineInverse(matrix); }

}  // namespace cindervale::engine
