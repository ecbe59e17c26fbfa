#pragma once

#include <array>
#include <memory>

#include "engine/core/math.h"
#include "session/aim/combat_state.h"

namespace cindervale::engine {
class Sprite;
class SpriteRenderer;
}  // namespace cindervale::engine

namespace cindervale::session {

class ManualAim;
class TargetSelector;
class WeaponMotion;
struct SessionState;

/// The ring in the world that marks what the guns aim at. It keeps its size on screen at any distance.
class AimReticles {
 public:
  AimReticles(const SessionState& state, const TargetSelector& targets, const ManualAim& manualAim,
              WeaponMotion& motion)
      : _state(state), _targets(targets), _manualAim(manualAim), _motion(motion) {}

  /// Moves the ring, then has the guns follow it. `delta` is scaled frame time.
  void UpdateAimFeedback(double delta);

  /// A white ring with a dot and four ticks, one unit across.
  static std::shared_ptr<Sprite> BuildAimReticleSprite();

 private:
  struct Reticle {
    Handle<SpriteRenderer> renderer;
    Vec3 position{};
    Vec3 target{};
    double scaleBoost = 1;
  };

  void ShowManualReticle();
  void SetAimReticleTarget(int index, const Vec3& worldPoint, bool onEnemy, double scaleBoost, bool immediate);
  void EnsureAimReticle(int index);
  void UpdateAimReticleTransform(int index, double delta);

  const SessionState& _state;
  const TargetSelector& _targets;
  const ManualAim& _manualAim;
  WeaponMotion& _motion;

  std::array<Reticle, 2> _aimReticles{};
  std::shared_ptr<Sprite> _aimReticleSprite;
};

}  // namespace cindervale::session
