/*
 * Places a particle emitter along a strip and plays it, and cleans authored numbers for the
 * getters. Play goes through StopAndClear, which calls Resolve to find the emitter and remember
 * its authored position, then puts it back there. Each burst is therefore offset from the same
 * place, however many came before.
 */
#include "widgets/ui_time_leak_feedback.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/fields.h"

namespace cindervale::ui {

// The alpha is 1 whatever was authored.
Color UiTimeLeakFeedback::SafeColor(Color value, Color fallback) {
  const auto safe = [](float channel, float other) { return static_cast<float>(SafeRange(channel, 0, 1, other)); };
  return {safe(value.r, fallback.r), safe(value.g, fallback.g), safe(value.b, fallback.b), 1};
}

// NaN and infinity become the fallback before clamping: with a range of 0 to 10 and a fallback of
// 0.08, 12 gives 10 but infinity gives 0.08.
double UiTimeLeakFeedback::SafeRange(double value, double minimum, double maximum, double fallback) {
  return Clamp(std::isfinite(value) ? value : fallback, minimum, maximum);
}

bool UiTimeLeakFeedback::IsAlive() const {
  if (!_particleSystem) return false;
  return std::ranges::any_of(_particleSystem->GetNode().GetAllInChildren<ParticleSystem>(), &ParticleSystem::IsPlaying);
}

void UiTimeLeakFeedback::Play(double remainingFraction) {
  if (!IsActiveAndEnabled()) return;
  StopAndClear();
  if (!_particleSystem) return;

  Node& emitter = _particleSystem->GetNode();
  if (const auto* strip = GetNode().Get<CanvasRect>()) {
    const auto* emitterRect = emitter.Get<CanvasRect>();
    const double half = emitterRect ? emitterRect->Size().x / 2 : 0;
    const Rect& bounds = strip->LocalRect();
    const double left = bounds.min.x + half;
    const double right = bounds.max.x - half;
    // The emitter's half width keeps it inside the strip. On a strip from -100 to 100 with an
    // emitter 20 wide, a fraction of 0.25 gives -90 + 0.25 * 180 = -45. An emitter wider than the
    // strip goes to the centre.
    const double x = left <= right ? Lerp(left, right, SafeRange(remainingFraction, 0, 1, 0)) : bounds.Center().x;
    emitter.SetLocalPosition(_authoredParticlePosition + Vec3(x, 0, 0));
  }
  _particleSystem->Play();
}

void UiTimeLeakFeedback::StopAndClear() {
  Resolve();
  if (!_particleSystem) return;
  _particleSystem->StopAndClear();
  _particleSystem->GetNode().SetLocalPosition(_authoredParticlePosition);
}

void UiTimeLeakFeedback::Describe(Fields& fields) {
  fields("pulseColor", _timeFillPulseColor)("highlightColor", _timeFillHighlightColor)("peak", _timeFillPulsePeak);
  fields("hold", _timeFillPulseHoldSeconds)("fade", _timeFillPulseFadeSeconds)("particleSystem", _particleSystem);
}

void UiTimeLeakFeedback::Resolve() {
  if (!_particleSystem) {
    if (const Node* child = GetNode().Find("TimePenaltyParticles")) _particleSystem = child->Get<ParticleSystem>();
  }
  // The position is read once for each system. A second reading could take the place where Play
  // moved the emitter for the authored one.
  if (!_particleSystem || _particleSystem == _positionSource) return;

  _positionSource = _particleSystem;
  const Node& emitter = _particleSystem->GetNode();
  // A rectangle moves its node into place only when it is asked for.
  if (const auto* rect = emitter.Get<CanvasRect>()) rect->LocalRect();
  _authoredParticlePosition = emitter.LocalPosition();
}

}  // namespace cindervale::ui
