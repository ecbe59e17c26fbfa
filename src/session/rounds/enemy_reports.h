#pragma once

#include <cstdint>

#include "content/shared/player_progress.h"
#include "session/layer.h"
#include "world/enemies/enemy_owner.h"

namespace cindervale::session {

class MainCrowd;
class MainRounds;
class RoundEnding;
struct SessionState;

/// What follows from an enemy's hit or its death. A report from one that is no longer listed is ignored.
class EnemyReports final : public EnemyOwner {
 public:
  EnemyReports(SessionState& state, MainCrowd& crowd, MainRounds& rounds, RoundEnding& ending)
      : _state(state), _crowd(crowd), _rounds(rounds), _ending(ending) {}

  void OnEnemyAttackImpact(EnemyActor& enemy) override;
  void OnEnemyKilled(EnemyActor& enemy) override;

 private:
  void PayForKill(const EnemyActor& enemy);

  SessionState& _state;
  MainCrowd& _crowd;
  MainRounds& _rounds;
  RoundEnding& _ending;
};

/// An enemy's reward after upgrades, buff and collections: rounded up, and at least 1.
std::int64_t CoinsForKill(const PlayerProgress& progress, std::int64_t reward);

}  // namespace cindervale::session
