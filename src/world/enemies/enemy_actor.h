#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "content/shared/definitions.h"
#include "content/shared/infinite_number.h"
#include "engine/core/geometry.h"
#include "engine/scene/component.h"
#include "world/battle_view/damage_text_target.h"
#include "world/enemies/close_attack.h"
#include "world/enemies/enemy_owner.h"
#include "world/enemies/enemy_surroundings.h"
#include "world/enemies/hit_reaction.h"

namespace cindervale::engine {
class Camera;
}

namespace cindervale::world {

class EnemyCanvasView;
class EnemyHealthBar;
class EnemyVisual;

/// One monster. Its owner moves it and hurts it; it animates itself, on scaled time, and destroys its node when it has
/// died. Enemies come from larger z toward the player's depth. All points are on the unbent road.
class EnemyActor final : public DamageTextTarget {
 public:
  /// An enemy that comes this close starts to lunge.
  static constexpr double CloseStandoffDepth = 6.5;
  static constexpr double CreepMinRelativeDepth = 6.5;

  EnemyActor();
  ~EnemyActor() override;

  /// Call once, with the node at its spawn point. `owner` may be null; it must outlive the enemy's last update.
  /// The enemy keeps to `around` for the rest of its life. A negative art index picks the picture by the definition's
  /// id.
  void Initialize(EnemyOwner* owner, const EnemySurroundings& around, const EnemyDefinition& definition,
                  InfiniteNumber health, std::int64_t reward, bool isBoss, double walkInSpeedScale = 1,
                  bool useChallengeVisual = false, int stage = 1, int normalMonsterArtIndex = -1);
  void Initialize(EnemyOwner* owner, const EnemySurroundings& around, const EnemyDefinition& definition, float health,
                  std::int64_t reward, bool isBoss) {
    Initialize(owner, around, definition, InfiniteNumber::FromDouble(health), reward, isBoss);
  }

  /// One step toward the player that never passes `stopRelativeDepth` ahead of them.
  void CreepTowardPlayer(double delta, double playerDepth, double stopRelativeDepth = CreepMinRelativeDepth);
  /// Stands the enemy upright on the ground; the normal does not tilt it.
  void ApplyAuthoredSurfacePose(double surfaceY, const Vec3& surfaceNormal = AxisUp);
  /// Never calls the owner: a death is reported from a later update.
  void TakeDamage(InfiniteNumber amount, bool critical);
  void TakeDamage(float amount, bool critical) { TakeDamage(InfiniteNumber::FromDouble(amount), critical); }
  /// From now on any hit that deals something takes exactly this, and shows it: ore breaks alike under every weapon.
  void FixDamagePerHit(InfiniteNumber amount) { _damagePerHit = amount; }

  std::int64_t Reward() const { return _reward; }
  bool IsBoss() const { return _isBoss; }
  bool CanBeTargeted() const { return _life == Life::Alive; }
  bool IsCloseAttacking() const { return _closeAttack.IsActive(); }
  bool IsCloseAttackThreat() const { return _closeAttack.IsArmed(); }
  InfiniteNumber MaxHealthValue() const { return _maxHealth; }
  InfiniteNumber HealthValue() const { return _health; }
  float HealthFraction() const { return _health.RatioTo(_maxHealth); }

  /// Where it stands, free of hops, recoil and lunges.
  const Vec3& GroundPoint() const { return _groundPoint; }
  Vec3 VisibleFootPoint() const;
  Vec3 DamageTextPoint() const override;
  Vec3 AimPoint() const;
  double VisualFootEmbedDepth() const;

  /// False for a creature built from primitives; the three queries below then answer nothing.
  bool HasVisualHitGeometry() const;
  /// How far along the segment, from 0 to 1, it first comes within `contactPadding` of the body.
  std::optional<double> TryGetVisualContact(const Vec3& from, const Vec3& to, double contactPadding) const;
  std::optional<double> TryGetVisualDistanceSquared(const Vec3& point) const;
  /// In pixels, as the bent road shows it. Nothing when any of it is behind the camera. Without hit geometry, the
  /// picture of an enemy drawn flat on the battle view.
  std::optional<Rect> TryGetVisualScreenBounds(const Camera* camera) const;

  static void ResetWorldBarRegistry();

  int UpdateOrder() const override { return -1000; }

 private:
  enum class Life : int { Alive, Dying, Dead };

  void OnUpdate() override;
  void OnLateUpdate() override;
  void OnDestroy() override;

  double Pace(double relativeDepth) const;
  void ArmIfClose(double playerDepth);
  void UpdateCloseAttack(double delta);
  Vec3 LungeDirection() const;
  void UpdateIdleMotion(double delta);
  double HopLift() const;
  void ApplyPose();
  void ApplyScale();
  void PinToLane();
  void RefreshHealthBar();
  void FollowOnCanvas();
  void Die();
  Routine FadeAway();

  EnemyOwner* _owner = nullptr;
  EnemySurroundings _around;
  Color _tint = Color::White;
  InfiniteNumber _maxHealth = InfiniteNumber::One;
  InfiniteNumber _health = InfiniteNumber::One;
  std::int64_t _reward = 1;
  std::optional<InfiniteNumber> _damagePerHit;
  bool _isBoss = false;
  Life _life = Life::Alive;

  Vec3 _groundPoint{};
  double _walkInSpeedScale = 1;
  double _lastCreepTime = -10;

  double _bobSeed = 0;
  double _hopCooldown = 0;
  double _hopEndTime = -10;
  Vec2 _deathSquash{1, 1};
  HitReaction _hitReaction;
  CloseAttack _closeAttack;

  std::unique_ptr<EnemyVisual> _visual;
  /// Only for an enemy drawn in the world.
  std::unique_ptr<EnemyHealthBar> _healthBar;
  /// Only for an enemy drawn flat on the battle view, which has a bar of its own.
  std::unique_ptr<EnemyCanvasView> _canvasView;
};

}  // namespace cindervale::world
