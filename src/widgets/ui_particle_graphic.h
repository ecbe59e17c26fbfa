#pragma once

#include <memory>

#include "engine/canvas/graphic.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "widgets/layer.h"

namespace cindervale::ui {

/// Draws a system's particles as sprites on the canvas. Their positions and sizes are taken as this node's own units.
class UiParticleGraphic final : public Graphic {
 public:
  UiParticleGraphic() { SetHitTarget(false); }

  void Configure(ParticleSystem* particleSystem, std::shared_ptr<Sprite> sprite);
  /// The one on its own node unless another was set.
  ParticleSystem* GetParticleSystem() const { return _particleSystem.Get(); }
  const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }

  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;
  void OnLateUpdate() override;
  void BuildMesh(CanvasMesh& mesh) const override;

  Handle<ParticleSystem> _particleSystem;
  std::shared_ptr<Sprite> _sprite;
  bool _hadVisibleParticles = false;
};

}  // namespace cindervale::ui
