/*
 * Times one enemy's lunges and turns elapsed time into an offset along a fixed direction. Arming
 * draws the first wait; once a lunge is due the caller begins it and advances it each frame, and
 * its end draws the next wait.
 */
#include "world/enemies/close_attack.h"

#include <utility>

#include "engine/core/time.h"
#include "world/effects/effect_motion.h"

namespace cindervale::world {
namespace {

constexpr double InitialDelayMin = 0.3;
constexpr double InitialDelayMax = 0.75;
constexpr double CooldownMin = 2.4;
constexpr double CooldownMax = 4.1;

constexpr double LungeSeconds = 0.11;
constexpr double ImpactHoldSeconds = 0.045;
constexpr double ReturnSeconds = 0.23;
constexpr double TotalSeconds = LungeSeconds + ImpactHoldSeconds + ReturnSeconds;

// Share of the reach: up to 1 by 0.11 s, held until 0.155 s while Smooth's argument is negative,
// back to 0 at 0.385 s.
double Extension(double elapsed) {
  if (elapsed < LungeSeconds) return EaseOut(elapsed / LungeSeconds, 4);
  return 1 - Smooth((elapsed - LungeSeconds - ImpactHoldSeconds) / ReturnSeconds);
}

}  // namespace

bool CloseAttack::IsDue() const { return _armed && !_active && Time::Now() >= _readyTime; }

void CloseAttack::Arm(RandomSource& random) {
  // Arming again must not restart the wait, as the enemy does it on every close step.
  if (std::exchange(_armed, true)) return;
  _readyTime = Time::Now() + random.Range(InitialDelayMin, InitialDelayMax);
}

void CloseAttack::Begin(const Vec3& worldDirection, double reach) {
  _active = true;
  _impactDelivered = false;
  _elapsed = 0;
  _reach = reach;
  _worldDirection = worldDirection;
}

bool CloseAttack::Advance(double delta, RandomSource& random) {
  if (!_active) return false;
  _elapsed += std::max(0.0, delta);
  _offset = _reach * Extension(_elapsed);
  if (_elapsed >= TotalSeconds) {
    _active = false;
    _offset = 0;
    _readyTime = Time::Now() + random.Range(CooldownMin, CooldownMax);
  }
  // A single 0.5 s step ends the lunge and still reports its impact.
  return _elapsed >= LungeSeconds && !std::exchange(_impactDelivered, true);
}

}  // namespace cindervale::world
