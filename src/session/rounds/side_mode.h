#pragma once

#include "session/layer.h"
#include "world/enemies/enemy_owner.h"

namespace cindervale::session {

/// A fight outside the main climb, which has its own way of paying and of ending.
class SideMode {
 public:
  /// True if the mode has dealt with the kill itself: it then pays no coins and cannot win the round.
  virtual bool TakeKill(EnemyActor&) { return false; }
  /// Pays for a win, a moment after the last enemy fell. The main round then resumes by itself.
  virtual void SettleClear() {}
  /// Ends the round, and sees to it that the main round resumes.
  virtual void OnTimeUp() = 0;

 protected:
  ~SideMode() = default;
};

}  // namespace cindervale::session
