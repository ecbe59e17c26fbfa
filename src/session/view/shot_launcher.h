#pragma once

#include <optional>

#include "session/aim/combat_state.h"
#include "world/projectiles/world_bullet_projectile.h"

namespace cindervale::session {

class FirstPersonRig;
struct SessionState;

/// What a round does to those it touches; nothing for a round that is only for show.
using RoundPayload = std::optional<WorldBulletProjectile::DamagePayload>;

/// Has an explosive round that touches nobody burst on the ground under that enemy. Other payloads stay as they are.
void CenterBlastOn(const EnemyActor& target, RoundPayload& payload);

/// Turns a shot into what the player sees: the muzzle flash, the casing and the flying rounds. A visual slot without a
/// muzzle fires from the bottom of the screen.
class ShotLauncher {
 public:
  ShotLauncher(const SessionState& state, const FirstPersonRig& rig) : _state(state), _rig(rig) {}

  void SpawnWorldProjectilesAtPoint(int visualSlot, const Vec3& worldTarget, WeaponKind kind,
                                    const RoundPayload& payload, WeaponGrade grade = WeaponGrade::D) const;
  /// A shotgun spreads its pellets over `hits`; everything else flies at `primary`.
  void SpawnWorldProjectiles(int visualSlot, const TargetList& hits, const EnemyActor& primary, WeaponKind kind,
                             RoundPayload payload, WeaponGrade grade = WeaponGrade::D) const;

  /// A piercing round flies to the aim point and on, level, until it has gone its whole distance.
  static void LaunchDamagingRound(const Vec3& start, Vec3 aimPoint, WeaponKind kind, const RoundPayload& payload,
                                  WeaponGrade grade = WeaponGrade::D);
  /// A line that flashes up in place of a flying round. `muzzle` may be null.
  static void DrawTracer(const Node* muzzle, const Vec3& target, WeaponKind kind);

 private:
  Vec3 Discharge(int visualSlot, WeaponKind kind, WeaponGrade grade) const;

  const SessionState& _state;
  const FirstPersonRig& _rig;
};

}  // namespace cindervale::session
