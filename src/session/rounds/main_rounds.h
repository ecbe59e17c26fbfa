#pragma once

#include "content/shared/enums.h"
#include "session/rounds/side_mode.h"

namespace cindervale::session {

class Encounter;
class MainCrowd;
class StageTransition;
struct Combat;
struct SessionState;

/// Starts the rounds of the main climb, and steps aside for the other modes.
class MainRounds {
 public:
  MainRounds(SessionState& state, Combat& combat, MainCrowd& crowd, Encounter& encounter, StageTransition& transition)
      : _state(state), _combat(combat), _crowd(crowd), _encounter(encounter), _transition(transition) {}

  /// Starts the saved stage and round afresh, cutting short whatever was going on. It stops all of the session's
  /// routines, so one that calls it runs no further than its next wait.
  void BeginMainRound(bool preserveStageTransition = false);

  /// Quits the main round and leaves an empty, waiting field for `rules` to fill.
  void LeaveFor(RunMode mode, SideMode& rules);
  /// Null in the main mode.
  SideMode* ActiveSideMode() const;

  /// Stops the round and removes its enemies, those yet to come included.
  void ClearField();
  /// Shows the landmark that goes with the round: the boss's lair or the challenge's tower.
  void ShowLandmark(bool challengeActive);

 private:
  void InitializeMainRound();

  SessionState& _state;
  Combat& _combat;
  MainCrowd& _crowd;
  Encounter& _encounter;
  StageTransition& _transition;
  SideMode* _sideMode = nullptr;
};

/// The last round of a stage, which has its boss.
bool IsBossRound(const SessionState& state);

}  // namespace cindervale::session
