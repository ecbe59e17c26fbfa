#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "content/shared/player_progress.h"
#include "session/layer.h"

namespace cindervale::session {

class DiamondMine;
class ExpansionClock;
class MainRounds;
class Options;
struct SessionState;

/// The developer's commands. While `DeveloperUiPolicy` has them off, each answers false and does nothing.
/// A negative amount adds nothing.
class Cheats {
 public:
  static constexpr int CheatMaximumStage = 5000;

  Cheats(SessionState& state, MainRounds& rounds, Options& options, ExpansionClock& expansion, DiamondMine& mine)
      : _state(state), _rounds(rounds), _options(options), _expansion(expansion), _mine(mine) {}

  bool AddCoins(std::int64_t amount);
  bool AddGems(int amount);
  bool AddRebirthPoints(int amount);
  bool AddSeasonXp(int amount);
  bool AddPetShards(int amount);
  bool BoostUpgrades(int amount);
  bool MaxBossTickets();
  bool UnlockAllSkins();
  bool EnableInfiniteAttackBuff();
  bool EnableInfiniteIncomeBuff();

  /// False when there was nobody to kill.
  bool KillAllEnemies();
  bool JumpToStage(int stage, int round);
  bool ResetAccount();

 private:
  bool ApplyCheat(std::string_view message, const std::function<void(PlayerProgress&)>& mutation);

  SessionState& _state;
  MainRounds& _rounds;
  Options& _options;
  ExpansionClock& _expansion;
  DiamondMine& _mine;
};

}  // namespace cindervale::session
