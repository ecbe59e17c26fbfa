/*
 * Keeps two countdowns for one hit: Begin starts both, Advance runs them down and works the recoil
 * out afresh from the time left, and the flash is read from its own timer.
 */
#include "world/enemies/hit_reaction.h"

#include "world/effects/effect_motion.h"

namespace cindervale::world {
namespace {

constexpr double FlashHoldSeconds = 0.045;
constexpr double FlashFadeSeconds = 0.105;
constexpr double RecoilPushSeconds = 0.06;
constexpr double RecoilReturnSeconds = 0.19;
constexpr double RecoilSeconds = RecoilPushSeconds + RecoilReturnSeconds;
constexpr double RecoilInitialAmount = 0.22;

}  // namespace

void HitReaction::Begin() {
  _flashRemaining = FlashHoldSeconds + FlashFadeSeconds;
  _recoilRemaining = RecoilSeconds;
  // Starting from the larger amount keeps a second hit from snapping the recoil back to 0.22.
  _recoil = _recoilStartAmount = std::max(_recoil, RecoilInitialAmount);
}

void HitReaction::Advance(double delta) {
  delta = std::max(0.0, delta);
  _flashRemaining = std::max(0.0, _flashRemaining - delta);
  _recoilRemaining = std::max(0.0, _recoilRemaining - delta);

  const double elapsed = RecoilSeconds - _recoilRemaining;
  if (_recoilRemaining == 0) {
    _recoil = 0;
  } else if (elapsed < RecoilPushSeconds) {
    _recoil = Lerp(_recoilStartAmount, 1, EaseOut(elapsed / RecoilPushSeconds, 3));
  } else {
    _recoil = 1 - Smooth((elapsed - RecoilPushSeconds) / RecoilReturnSeconds);
  }
}

// The timer starts at 0.15, so the ratio is clamped to 1 for 0.045 seconds and then falls evenly
// to 0.
double HitReaction::Flash() const { return Clamp01(_flashRemaining / FlashFadeSeconds); }

}  // namespace cindervale::world
