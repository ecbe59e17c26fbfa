/*
 * Works out which enemies a shot hits, for automatic and for manual aim. Explosive weapons take
 * those within the blast, shotguns the nearest few, and other kinds just the enemy aimed at, if
 * there is one. The caller owns the candidate and hit lists, which must be two different lists,
 * since hits is cleared while candidates is still needed.
 */
#include "session/combat/hit_sets.h"

#include <algorithm>

#include "content/soft_launch_content.h"
#include "session/aim/engagement.h"
#include "session/core/session_state.h"
#include "session/record/weapon_stats.h"
#include "world/enemies/enemy_actor.h"

namespace cindervale::session {
namespace {

bool Holds(const TargetList& list, const Handle<EnemyActor>& enemy) {
  return std::ranges::find(list, enemy) != list.end();
}

void AddTargetsInBlast(const TargetList& candidates, const Vec3& center, TargetList& results) {
  // A negative radius would turn positive when squared. The bound is strict: with radius 3 an
  // enemy at exactly 3 is out.
  const double radius = std::max(0.0f, SoftLaunchContent::Rules().ExplosiveHitRadius);
  for (const Handle<EnemyActor>& candidate : candidates) {
    if (LengthSquared(PositionOf(*candidate) - center) < radius * radius) results.push_back(candidate);
  }
}

void PutFirstUnlessHeld(const Handle<EnemyActor>& enemy, TargetList& hits) {
  if (enemy && !Holds(hits, enemy)) hits.insert(hits.begin(), enemy);
}

}  // namespace

// Each pass adds the nearest candidate that results does not hold yet, so entries already there
// are kept and skipped. Ties go to the earlier candidate: squared distances 4, 1, 4 with a count
// of 2 give the second, then the first.
void AddNearestTargetsByDistance(const TargetList& candidates, const Vec3& anchor, int count, TargetList& results) {
  for (; count > 0; --count) {
    EnemyActor* nearest = nullptr;
    double nearestDistance = Infinity;
    for (const Handle<EnemyActor>& candidate : candidates) {
      if (!candidate || Holds(results, candidate)) continue;
      const double distance = LengthSquared(PositionOf(*candidate) - anchor);
      if (distance >= nearestDistance) continue;
      nearest = candidate.Get();
      nearestDistance = distance;
    }
    if (!nearest) return;
    results.emplace_back(nearest);
  }
}

void StableSortTargetsByDepth(TargetList& targets) {
  // By insertion, because the library's stable sort allocates.
  const auto depthOf = [](const Handle<EnemyActor>& enemy) { return PositionOf(*enemy).z; };
  for (auto next = targets.begin(); next != targets.end(); ++next) {
    // Everything before next is sorted already. The upper bound lies behind equal depths, so 5, 2,
    // 5 becomes 2, 5, 5 with the fives in their old order.
    std::rotate(std::ranges::upper_bound(targets.begin(), next, depthOf(*next), {}, depthOf), next, next + 1);
  }
}

void CollectAutomaticHitTargets(const PlayerProgress& progress, const WeaponDefinition& weapon,
                                const TargetList& candidates, TargetList& hits) {
  // Needs at least one candidate, and takes the first as the target.
  const Handle<EnemyActor>& primary = candidates.front();
  hits.clear();
  if (weapon.Kind == WeaponKind::Explosive) AddTargetsInBlast(candidates, PositionOf(*primary), hits);
  PutFirstUnlessHeld(primary, hits);
  if (weapon.Kind == WeaponKind::Shotgun) {
    // The primary is a hit already, so a count of 4 adds the 3 nearest to it.
    AddNearestTargetsByDistance(candidates, PositionOf(*primary), ShotgunTargetCount(progress, weapon) - 1, hits);
  }
}

void CollectManualHitTargets(const SessionState& state, const WeaponDefinition& weapon, const Vec3& point,
                             EnemyActor* snapped, TargetList& candidates, TargetList& hits) {
  candidates.clear();
  hits.clear();
  const EngagementWindow window{state.PlayerDepth()};
  for (const Handle<EnemyActor>& enemy : *state.Enemies) {
    if (window.Reaches(enemy.Get())) candidates.push_back(enemy);
  }
  StableSortTargetsByDepth(candidates);

  const Vec3 anchor = snapped ? PositionOf(*snapped) : point;
  if (weapon.Kind == WeaponKind::Shotgun) {
    AddNearestTargetsByDistance(candidates, anchor, ShotgunTargetCount(state.Progress(), weapon), hits);
  } else if (weapon.Kind == WeaponKind::Explosive) {
    AddTargetsInBlast(candidates, anchor, hits);
  }
  // Adds a snapped enemy that the window left out, and is the only source of hits for the kinds
  // not handled above.
  PutFirstUnlessHeld(snapped, hits);
}

}  // namespace cindervale::session
