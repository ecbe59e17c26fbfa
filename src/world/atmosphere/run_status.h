#pragma once

#include "content/shared/enums.h"
#include "world/layer.h"

namespace cindervale::world {

/// What the atmosphere asks of the session. Implemented by a component, which the session hands to the atmosphere.
class RunStatus {
 public:
  virtual RunMode Mode() const = 0;
  /// Whether the main road has come to its boss, whichever mode is being played.
  virtual bool HasReachedBossRound() const = 0;

 protected:
  ~RunStatus() = default;
};

}  // namespace cindervale::world
