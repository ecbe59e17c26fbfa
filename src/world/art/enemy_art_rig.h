#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "world/layer.h"

namespace cindervale::engine {
class Renderer;
}

namespace cindervale::world {

/// Marks the important points of an enemy model. The three references may be null.
class EnemyArtRig final : public Component {
 public:
  Node* AimTarget() const { return _aimTarget.Get(); }
  Node* HealthBarAnchor() const { return _healthBarAnchor.Get(); }
  /// The piece that glows when hit.
  Renderer* PrimaryHitRenderer() const { return _primaryHitRenderer.Get(); }

  bool OverrideCapsule() const { return _overrideCapsule; }
  const Vec3& CapsuleCenter() const { return _capsuleCenter; }
  double CapsuleHeight() const { return std::max(_capsuleHeight, 2 * _capsuleRadius); }
  double CapsuleRadius() const { return _capsuleRadius; }

  double GroundEmbedDepth() const { return _groundEmbedDepth; }
  /// These two serve a model with neither the reference nor anything visible to measure.
  double FallbackAimHeight() const { return _fallbackAimHeight; }
  double FallbackHealthBarHeight() const { return _fallbackHealthBarHeight; }
  /// Off for a model that was made at a boss's size.
  bool ApplyAutomaticBossScale() const { return _applyAutomaticBossScale; }

  void Describe(Fields& fields) override;

 private:
  void OnLoaded() override;

  Handle<Node> _aimTarget;
  Handle<Node> _healthBarAnchor;
  Handle<Renderer> _primaryHitRenderer;
  bool _overrideCapsule = false;
  Vec3 _capsuleCenter{0, 0.77, 0};
  double _capsuleHeight = 1.44;
  double _capsuleRadius = 0.43;
  double _groundEmbedDepth = 0.065;
  double _fallbackAimHeight = 0.9;
  double _fallbackHealthBarHeight = 1.65;
  bool _applyAutomaticBossScale = true;
};

}  // namespace cindervale::world
