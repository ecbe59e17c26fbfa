#pragma once

#include "engine/core/math.h"
#include "session/aim/combat_state.h"

namespace cindervale::content {
struct PlayerProgress;
struct WeaponDefinition;
}  // namespace cindervale::content

// Whom a shot hits, by the kind of weapon. Single and Shotgun shots damage exactly these enemies; for Piercing and
// Explosive shots the set only says whether there is a target, and the round in flight deals the damage.
namespace cindervale::session {

struct SessionState;

/// Appends up to `count` of the candidates nearest to `anchor` that `results` does not hold yet.
void AddNearestTargetsByDistance(const TargetList& candidates, const Vec3& anchor, int count, TargetList& results);

/// Nearest first; equal depths keep their order.
void StableSortTargetsByDepth(TargetList& targets);

/// `candidates` are in threat order and not empty. `hits` always ends up holding the first of them.
void CollectAutomaticHitTargets(const PlayerProgress& progress, const WeaponDefinition& weapon,
                                const TargetList& candidates, TargetList& hits);

/// For a shot at a held point, which may have snapped onto an enemy. `candidates` is scratch space.
void CollectManualHitTargets(const SessionState& state, const WeaponDefinition& weapon, const Vec3& point,
                             EnemyActor* snapped, TargetList& candidates, TargetList& hits);

}  // namespace cindervale::session
