#pragma once

#include "engine/scene/routine.h"
#include "session/rounds/side_mode.h"

namespace cindervale::session {

class DailyReset;
class EnemySpawner;
class MainRounds;
class RoundEnding;
struct SessionState;

/// The stage's boss alone, for a daily ticket. A win pays coins and gems and raises the raid's level.
class BossRaid final : public SideMode {
 public:
  BossRaid(SessionState& state, MainRounds& rounds, RoundEnding& ending, EnemySpawner& spawner, DailyReset& dailyReset)
      : _state(state), _rounds(rounds), _ending(ending), _spawner(spawner), _dailyReset(dailyReset) {}

  bool StartBossRaid();

 private:
  Routine Begin();
  void SettleClear() override;
  void OnTimeUp() override;

  SessionState& _state;
  MainRounds& _rounds;
  RoundEnding& _ending;
  EnemySpawner& _spawner;
  DailyReset& _dailyReset;
};

}  // namespace cindervale::session
