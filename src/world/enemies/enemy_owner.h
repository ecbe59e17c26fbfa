#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "world/layer.h"

namespace cindervale::world {

class EnemyActor;

using EnemyList = std::vector<Handle<EnemyActor>>;

/// The two things an enemy reports. Both come from inside its update, and either may destroy it or spawn others.
class EnemyOwner {
 public:
  /// Once for each lunge that lands.
  virtual void OnEnemyAttackImpact(EnemyActor& enemy) = 0;
  /// Once, when the flash of the killing hit has run out.
  virtual void OnEnemyKilled(EnemyActor& enemy) = 0;

 protected:
  ~EnemyOwner() = default;
};

}  // namespace cindervale::world
