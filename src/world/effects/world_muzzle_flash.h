#pragma once

#include <vector>

#include "content/shared/enums.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "world/art/art_references.h"
#include "world/effects/effect_particles.h"
#include "world/effects/effect_surroundings.h"

namespace cindervale::world {

class MuzzleSpriteEffect;

/// The flash at a gun's mouth: the catalogue's template for the kind and grade, or a glowing blob without one. Flashes
/// are pooled by effect slot, so steady fire makes no new nodes.
class WorldMuzzleFlash final : public Component {
 public:
  /// The flash rides on `muzzle` and goes with it, even while pooled. Without one it stands at `worldPosition`.
  static void Spawn(Node* muzzle, const Vec3& worldPosition, WeaponKind kind, WeaponGrade grade,
                    const EffectSurroundings& around);
  /// Forgets the pools and the built-in flash's material.
  static void ResetStatics();

  int PoolIndex() const { return _poolIndex; }

 private:
  static WorldMuzzleFlash& Acquire(int poolIndex, const Prefab& prefab);

  void OnUpdate() override;

  void Configure(int poolIndex, const Prefab& prefab);
  void Play(Node* muzzle, const Vec3& worldPosition, WeaponKind kind, const EffectSurroundings& around);
  void Release();

  int _poolIndex = 0;
  /// Null for the built-in flash.
  Prefab _sourcePrefab;
  Vec3 _authoredScale{1};
  EffectParticles _particles;
  std::vector<Handle<MuzzleSpriteEffect>> _spriteEffects;
  double _lifetime = 0;
  double _expiresAt = 0;
  bool _released = true;
};

}  // namespace cindervale::world
