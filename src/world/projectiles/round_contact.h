#pragma once

#include <optional>

#include "engine/core/math.h"
#include "world/enemies/enemy_owner.h"

// Whom a round touches. An enemy is tested by its visible body, or by a ball about its aim point when it has none.
// Enemies that cannot be targeted, and empty entries, are never touched.
namespace cindervale::world {

/// The piece of its path that a round covered in one frame.
struct RoundSweep {
  Vec3 from{};
  Vec3 to{};
  double contactRadius = 0;

  /// The point of the sweep at which it first touches the enemy.
  std::optional<Vec3> ContactWith(const EnemyActor* enemy) const;
};

struct RoundContact {
  EnemyActor* enemy;
  Vec3 point;
};

/// Of two touched at once, the earlier in the list.
std::optional<RoundContact> FirstContact(const RoundSweep& sweep, const EnemyList& enemies);
bool IsInBlast(const EnemyActor* enemy, const Vec3& center, double radius);

}  // namespace cindervale::world
