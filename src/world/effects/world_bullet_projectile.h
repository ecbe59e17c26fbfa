#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "content/enums.h"
#include "content/infinite_number.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "world/enemies/enemy_owner.h"

namespace cindervale::world {

/// A pooled round that flies to its target on scaled time and ends in an impact flash. Points are on the unbent road;
/// speeds are world units a second.
class WorldBulletProjectile final : public Component {
 public:
  /// Makes a round hurt what it touches.
  struct DamagePayload {
    InfiniteNumber Damage;
    bool Critical = false;
    double ContactRadius = 0;
    /// Above 0 the round explodes on the first enemy; otherwise it pierces them all.
    double ExplosionRadius = 0;
    /// The session's live list itself, so that a round sees who has come and gone since it was fired.
    std::shared_ptr<const EnemyList> Enemies;
    /// Where the flash of an explosive round that touches nobody is shown.
    bool HasImpactGroundPoint = false;
    Vec3 ImpactGroundPoint{};
  };

  /// A round that is only for show.
  static void Launch(const Vec3& start, const Vec3& target, WeaponKind kind, double speed,
                     WeaponGrade grade = WeaponGrade::D);
  static void Launch(const Vec3& start, const Vec3& target, WeaponKind kind, double speed,
                     std::optional<DamagePayload> payload, WeaponGrade grade = WeaponGrade::D);
  /// Flies both legs at one speed.
  static void LaunchVia(const Vec3& start, const Vec3& waypoint, const Vec3& target, WeaponKind kind, double speed,
                        std::optional<DamagePayload> payload, WeaponGrade grade = WeaponGrade::D);

  static void DiscardPooled();
  static void ResetBatchRegistry();
};

}  // namespace cindervale::world
