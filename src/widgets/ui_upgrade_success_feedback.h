#pragma once

#include <memory>

#include "engine/canvas/image.h"
#include "widgets/runtime_auto_repeat_button.h"
#include "widgets/ui_motion.h"
#include "widgets/ui_particle_graphic.h"

namespace cindervale::ui {

/// What an upgrade card does after a purchase: it squashes, flashes and sends arrows up, in one stream while it is
/// held. References that are not set are looked for on its own node and on the child "UpgradeSuccessFx".
class UiUpgradeSuccessFeedback final : public Component {
 public:
  void Configure(std::shared_ptr<UiMotionCatalog> catalog, UiMotion* buttonMotion, ParticleSystem* arrowParticles,
                 UiParticleGraphic* particleGraphic);
  void Play();

  CanvasRect* ArrowRoot() const { return _arrowParticles ? _arrowParticles->GetNode().Get<CanvasRect>() : nullptr; }
  ParticleSystem* ArrowParticles() const { return _arrowParticles.Get(); }
  UiParticleGraphic* ParticleGraphic() const { return _particleGraphic.Get(); }
  Image* SuccessFlash() const { return _successFlash.Get(); }
  const UiMotionCatalog* Catalog() const { return _catalog ? _catalog.get() : UiMotionCatalog::Default(); }

  void Describe(Fields& fields) override;

 private:
  void OnWake() override;
  void OnUpdate() override;
  void OnDisable() override { Rest(); }

  void ResolveReferences();
  bool IsHeld() const { return _repeatButton && _repeatButton->IsPointerHeld(); }
  void StartFlash(const UiUpgradeFeedbackProfile& profile);
  void StartArrows();
  void Rest();

  std::shared_ptr<UiMotionCatalog> _catalog;
  Handle<UiMotion> _buttonMotion;
  Handle<ParticleSystem> _arrowParticles;
  Handle<UiParticleGraphic> _particleGraphic;
  Handle<Image> _successFlash;

  Handle<RuntimeAutoRepeatButton> _repeatButton;
  bool _continuousEmission = false;
  double _flashTimeRemaining = 0;
  double _flashDuration = 0;
  double _flashPeakAlpha = 0;
};

}  // namespace cindervale::ui
