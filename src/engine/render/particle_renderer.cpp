/*
 * Adds one camera-facing quad to the draw list for each visible particle, reading the
 * `ParticleSystem` on the same node afresh at each submission.
 */
#include "engine/render/particle_renderer.h"

#include "engine/render/draw_list_builder.h"
#include "engine/render/mesh.h"
#include "engine/render/particle_system.h"
#include "engine/render/primitives.h"
#include "engine/scene/fields.h"

namespace cindervale::engine {

void ParticleRenderer::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields("stretch", _stretch);
}

void ParticleRenderer::Submit(DrawListBuilder& builder) {
  const auto* system = GetNode().Get<ParticleSystem>();
  if (!system) return;

  const Mesh& quad = *PrimitiveMesh(Primitive::Quad);
  // With `worldSpace` the particles are already in the world and must not be transformed again.
  const Mat4 toWorld = system->settings.worldSpace ? Mat4{1} : GetNode().LocalToWorld();
  const Quat facing = builder.View().rotation;
  const double scale = std::abs(GetNode().WorldScale().x);
  Surface surface = SurfaceOf(quad);

  for (const Particle& particle : system->Particles()) {
    if (particle.size <= 0) continue;
    Vec3 size{particle.size * scale};
    double roll = particle.rotation;
    if (_stretch > 0) {
      // The motion as the camera sees it; the depth is dropped.
      const Vec2 seenMotion = Inverse(facing) * TransformVector(toWorld, particle.velocity);
      // Replaces the particle's own rotation. Upward motion gives 0, motion to the right atan2(-1,
      // 0) = -90 degrees, a clockwise quarter turn.
      roll = Degrees(std::atan2(-seenMotion.x, seenMotion.y));
      // A seen speed of 4 with a stretch of 0.1 adds 0.4 to the height.
      size.y += Length(seenMotion) * _stretch;
    }
    surface.instanceColor = particle.color;
    const Mat4 pose = Compose(TransformPoint(toWorld, particle.position), facing * AngleAxis(roll, AxisForward), size);
    builder.Add(surface, pose, quad.LocalBounds());
  }
}

}  // namespace cindervale::engine
