#pragma once

#include "engine/scene/routine.h"
#include "session/rounds/side_mode.h"

namespace cindervale::session {

class DailyReset;
class EnemySpawner;
class MainRounds;
struct SessionState;

/// A minute of breaking ore for a daily ticket. Each block pays its gems as it breaks, and the ore never runs out.
class DiamondMine final : public SideMode {
 public:
  DiamondMine(SessionState& state, MainRounds& rounds, EnemySpawner& spawner, DailyReset& dailyReset)
      : _state(state), _rounds(rounds), _spawner(spawner), _dailyReset(dailyReset) {}

  bool RunDiamondMine();
  /// The gems of this run, or of the last one.
  int CurrentMineReward() const { return _mineSessionReward; }
  void ForgetReward() { _mineSessionReward = 0; }

 private:
  Routine Begin();
  Routine CompleteMineRun();
  void SpawnMineWave();
  bool TakeKill(EnemyActor& ore) override;
  void OnTimeUp() override;

  SessionState& _state;
  MainRounds& _rounds;
  EnemySpawner& _spawner;
  DailyReset& _dailyReset;
  int _mineSessionReward = 0;
};

}  // namespace cindervale::session
