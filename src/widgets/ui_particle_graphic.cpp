/*
 * Turns the live particles of a system into one canvas mesh, a rotated and tinted quad for each
 * particle with a size. OnLateUpdate marks the mesh as changed while the system plays, and
 * BuildMesh then reads the particles afresh. Without a system, a sprite or particles the mesh
 * stays empty.
 */
#include "widgets/ui_particle_graphic.h"

#include <cmath>
#include <utility>

#include "engine/scene/fields.h"

namespace cindervale::ui {
namespace {

// The particle's size is the height, and the width follows the sprite: size 10 at aspect 2 gives a
// quad 20 by 10. Corners are turned about the centre first and moved to the particle's position
// after that.
QuadCorners CornersOf(const Particle& particle, double aspect) {
  const Vec2 half = Vec2(aspect, 1) * (particle.size / 2);
  const double sin = std::sin(Radians(particle.rotation));
  const double cos = std::cos(Radians(particle.rotation));
  QuadCorners corners = engine::CornersOf(Rect{-half, half});
  for (Vec2& corner : corners) {
    corner = Vec2(particle.position) + Vec2(corner.x * cos - corner.y * sin, corner.y * cos + corner.x * sin);
  }
  return corners;
}

}  // namespace

void UiParticleGraphic::Configure(ParticleSystem* particleSystem, std::shared_ptr<Sprite> sprite) {
  _particleSystem = particleSystem;
  _sprite = std::move(sprite);
  SetHitTarget(false);
  MarkMeshChanged();
}

void UiParticleGraphic::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields("particleSystem", _particleSystem)("sprite", _sprite);
}

void UiParticleGraphic::OnEnable() {
  if (!_particleSystem) _particleSystem = GetNode().Get<ParticleSystem>();
  MarkMeshChanged();
}

void UiParticleGraphic::OnLateUpdate() {
  const bool visible = _particleSystem && _particleSystem->IsPlaying();
  // One more mesh after the last particle has gone, to clear it.
  if (std::exchange(_hadVisibleParticles, visible) || visible) MarkMeshChanged();
}

void UiParticleGraphic::BuildMesh(CanvasMesh& mesh) const {
  if (!_particleSystem || !_sprite || _particleSystem->Particles().empty()) return;

  const Vec2 spriteSize = _sprite->Size();
  // A sprite without height counts as square, which avoids a division by zero.
  const double aspect = spriteSize.y > 0 ? spriteSize.x / spriteSize.y : 1;
  const Rect uv = mesh.Prepare(_sprite.get(), Vec2(aspect, 1) * _particleSystem->settings.size.max).uv;
  for (const Particle& particle : _particleSystem->Particles()) {
    if (particle.size > 0) mesh.AddQuad(CornersOf(particle, aspect), uv, GetColor() * particle.color);
  }
}

}  // namespace cindervale::ui
