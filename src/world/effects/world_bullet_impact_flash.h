#pragma once

#include "content/shared/enums.h"
#include "world/effects/effect_batcher.h"
#include "world/effects/effect_particles.h"

namespace cindervale::world {

/// The pooled flash where a round hits or ends. It lasts until its particles have played out, on scaled time.
class WorldBulletImpactFlash final : public BatchedEffect {
 public:
  /// The node that draws the batches of rounds and of their flashes.
  static constexpr std::string_view BatchRendererName = "World Bullet Batch Renderer";

  /// `position` is on the unbent road. Without a template the flash is a glowing ball.
  static void Spawn(const Vec3& position, WeaponKind kind, WeaponGrade grade, double scale, const Prefab& impactPrefab);

  static void DiscardPooled();
  /// Also forgets the pools.
  static void ResetBatchRegistry();
  /// Only templates that are one plain, opaque mesh are batched.
  static EffectBatcher::Counts LastBatchPass();

 private:
  static WorldBulletImpactFlash& Create(const char* name, int slot, const Prefab& prefab);
  void ConfigureRendering();
  void OnUpdate() override;
  std::string_view FindBatchObstacle(const BatchLook& own, const BatchLook& first) const override;

  int _slot = 0;
  /// Null for the glowing ball.
  Prefab _sourcePrefab;
  Vec3 _authoredScale{1};
  EffectParticles _particles;
  double _expiresAt = Infinity;
};

}  // namespace cindervale::world
