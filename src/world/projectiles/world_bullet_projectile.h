#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "content/shared/enums.h"
#include "content/shared/infinite_number.h"
#include "world/effects/effect_batcher.h"
#include "world/effects/effect_particles.h"
#include "world/enemies/enemy_owner.h"
#include "world/projectiles/flight_path.h"

namespace cindervale::world {

class GameAudioService;
struct ProjectileArtEntry;
struct RoundSweep;

/// A pooled round that flies to its target on scaled time and ends in an impact flash. Points are on the unbent road;
/// speeds are world units a second.
class WorldBulletProjectile final : public BatchedEffect {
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
    /// Where an explosion is heard; without it, it is silent.
    Handle<GameAudioService> Audio;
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
  /// Also forgets the pools and the art they were filled from.
  static void ResetBatchRegistry();
  /// Of the built-in rounds; authored ones draw themselves.
  static EffectBatcher::Counts LastBatchPass();

 private:
  static WorldBulletProjectile& Acquire(WeaponKind kind, WeaponGrade grade, const ProjectileArtEntry* art);
  static WorldBulletProjectile& Create(WeaponKind kind, const Prefab& prefab, const ProjectileArtEntry* art);
  void Begin(const FlightPath& path, double speed, std::optional<DamagePayload> payload);
  void DressAsFallback(const ProjectileArtEntry* art);

  void OnUpdate() override;
  void MoveTo(const Vec3& pathPoint, double delta);
  bool IsExplosive() const { return _payload && _payload->ExplosionRadius > 0; }
  /// True if the round has blown up.
  bool ResolveFlightDamage(const RoundSweep& sweep);
  void Pierce(const RoundSweep& sweep);
  void Explode(const Vec3& center, const Vec3& flashPoint);
  void SpawnImpact(const Vec3& position, double scale) const;
  void Release();

  std::string_view FindBatchObstacle(const BatchLook& own, const BatchLook& first) const override;

  WeaponKind _kind{};
  WeaponGrade _grade{};
  /// Null for a built-in round.
  Prefab _sourcePrefab;
  Vec3 _authoredScale{1};
  EffectParticles _particles;

  FlightPath _path;
  /// The last point on the path, before the bend.
  Vec3 _previous{};
  double _duration = 0;
  double _elapsed = 0;
  bool _released = true;
  std::optional<DamagePayload> _payload;
  std::vector<ObjectId> _piercedEnemyIds;
};

}  // namespace cindervale::world
