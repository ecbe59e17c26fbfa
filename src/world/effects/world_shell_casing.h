#pragma once

#include "content/shared/enums.h"
#include "world/effects/effect_batcher.h"
#include "world/effects/effect_surroundings.h"

namespace cindervale::world {

/// A spent casing that tumbles out of a gun, shrinks away and returns to its pool.
class WorldShellCasing final : public BatchedEffect {
 public:
  /// Throws one casing from `position`, or two for a shotgun: to the left from visual slot 0, else to the right.
  /// The muzzle, which may be null, only gives the directions.
  static void Eject(const Node* muzzle, const Vec3& position, int visualSlot, WeaponKind kind,
                    const EffectSurroundings& around);
  /// Also forgets the pools.
  static void ResetBatchRegistry();
  static EffectBatcher::Counts LastBatchPass();

 private:
  /// Null if the template lacks this component.
  static WorldShellCasing* Acquire(int kindIndex, const Prefab& prefab);
  void Initialize(const Vec3& origin, const Vec3& velocity, const Quat& gunRotation, RandomSource& random);

  void OnEnable() override { TryUseBatchedRendering(); }
  void OnUpdate() override;

  void TryUseBatchedRendering();
  bool TryCaptureRenderer();
  BatchLook Look() const override;
  std::string_view FindBatchObstacle(const BatchLook& own, const BatchLook& first) const override;

  Vec3 _velocity{};
  /// Degrees a second about its own axes.
  Vec3 _angularVelocity{};
  double _fullScale = 0;
  double _lifetime = 1;
  double _elapsed = 0;
  int _kindIndex = 0;
  Prefab _sourcePrefab;

  bool _rendererStateCaptured = false;
  bool _originalRendererEnabled = false;
  /// What the batch draws: the renderer's own, or their baked twins.
  MeshRef _casingMesh;
  MaterialRef _casingMaterial;
};

}  // namespace cindervale::world
