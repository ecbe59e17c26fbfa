/*
 * Answers a successful upgrade with a squash of the button, a fading flash and a burst of arrows.
 * Play looks up missing references, starts each effect whose parts are there, and leaves OnUpdate
 * to fade the flash and to end the arrow stream once the button is no longer held.
 * _continuousEmission links the two: it is set while the arrows loop for a held button.
 */
#include "widgets/ui_upgrade_success_feedback.h"

#include <algorithm>
#include <utility>

#include "engine/core/time.h"
#include "engine/scene/fields.h"

namespace cindervale::ui {
namespace {

constexpr double MinimumFlashDuration = 0.01;

}  // namespace

void UiUpgradeSuccessFeedback::Configure(std::shared_ptr<UiMotionCatalog> catalog, UiMotion* buttonMotion,
                                         ParticleSystem* arrowParticles, UiParticleGraphic* particleGraphic) {
  _catalog = std::move(catalog);
  _buttonMotion = buttonMotion;
  _arrowParticles = arrowParticles;
  _particleGraphic = particleGraphic;
  ResolveReferences();
}

void UiUpgradeSuccessFeedback::Play() {
  if (!IsActiveAndEnabled()) return;
  ResolveReferences();

  const UiUpgradeFeedbackProfile& profile =
      Catalog() ? Catalog()->ResolveUpgradeFeedback() : UiMotionCatalog::FallbackUpgradeFeedback;
  // Passing the profile makes the button follow this component's catalogue instead of its own.
  if (_buttonMotion) _buttonMotion->PlayUpgradeSuccess(&profile);
  if (_successFlash) StartFlash(profile);
  if (_arrowParticles && _particleGraphic && _particleGraphic->GetSprite()) StartArrows();
}

void UiUpgradeSuccessFeedback::Describe(Fields& fields) {
  fields("catalog", _catalog)("buttonMotion", _buttonMotion)("successFlash", _successFlash);
  fields("arrowParticles", _arrowParticles)("particleGraphic", _particleGraphic);
}

void UiUpgradeSuccessFeedback::OnWake() {
  ResolveReferences();
  Rest();
}

void UiUpgradeSuccessFeedback::OnUpdate() {
  if (_flashTimeRemaining > 0 && _successFlash) {
    _flashTimeRemaining = std::max(0.0, _flashTimeRemaining - Time::UnscaledDelta());
    // Fades in a straight line: with a peak of 0.45 over 0.1 seconds, 0.05 seconds left give
    // 0.225. StartFlash keeps the divisor at 0.01 or more.
    _successFlash->SetAlpha(_flashPeakAlpha * _flashTimeRemaining / _flashDuration);
  }
  if (_continuousEmission && !IsHeld()) {
    _continuousEmission = false;
    if (_arrowParticles) _arrowParticles->StopEmitting();
  }
}

// Fills only what is still empty, so references that were set by hand or by Configure win over
// those found on the nodes.
void UiUpgradeSuccessFeedback::ResolveReferences() {
  if (!_buttonMotion) _buttonMotion = GetNode().Get<UiMotion>();
  if (!_repeatButton) _repeatButton = GetNode().Get<RuntimeAutoRepeatButton>();
  if (const Node* effect = GetNode().Find("UpgradeSuccessFx")) {
    if (!_arrowParticles) _arrowParticles = effect->Get<ParticleSystem>();
    if (!_particleGraphic) _particleGraphic = effect->Get<UiParticleGraphic>();
  }
}

void UiUpgradeSuccessFeedback::StartFlash(const UiUpgradeFeedbackProfile& profile) {
  _flashPeakAlpha = Clamp01(profile.FlashPeakAlpha);
  _flashDuration = std::max(MinimumFlashDuration, profile.FlashDuration);
  // A peak of 0 leaves no time to run, so OnUpdate has nothing to fade.
  _flashTimeRemaining = _flashPeakAlpha > 0 ? _flashDuration : 0;
  _successFlash->SetAlpha(_flashPeakAlpha);
}

void UiUpgradeSuccessFeedback::StartArrows() {
  // Repeated upgrades during one hold leave the running stream alone; restarting would clear its
  // arrows each time.
  if (IsHeld() && _continuousEmission && _arrowParticles->IsPlaying()) return;

  _continuousEmission = IsHeld();
  _arrowParticles->StopAndClear();
  _arrowParticles->settings.looping = _continuousEmission;
  _arrowParticles->Play();
}

// The remaining time is zeroed along with the alpha, or the next OnUpdate would light the flash
// again.
void UiUpgradeSuccessFeedback::Rest() {
  _continuousEmission = false;
  _flashTimeRemaining = 0;
  if (_arrowParticles) _arrowParticles->StopAndClear();
  if (_successFlash) _successFlash->SetAlpha(0);
}

}  // namespace cindervale::ui
