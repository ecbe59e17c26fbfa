#pragma once

#include <array>
#include <cstdint>

#include "content/shared/infinite_number.h"
#include "content/shared/player_progress.h"
#include "engine/core/date_time.h"

namespace cindervale::content {

struct OfflineWeaponDpsDetail {
  int Slot = 0;
  bool Equipped = false;
  int InstanceId = -1;
  int DefinitionId = -1;
  WeaponKind Kind{};
  WeaponGrade Grade{};
  double GradeDps = 0;
};

/// What the cat achieved while the game was closed. The default value is no reward.
struct OfflineReward {
  /// The time that counted, after the cap.
  int Seconds = 0;
  std::int64_t GrossCoins = 0;
  /// What is left after the automatic upgrades, and what the record receives.
  std::int64_t Coins = 0;
  std::int64_t ClearedRounds = 0;
  std::int64_t DefeatedEnemies = 0;

  int StartStage = 0;
  int StartRound = 0;
  int EndStage = 0;
  int EndRound = 0;
  /// The best position ever reached, which offline play never passes.
  int MaximumStage = 0;
  int MaximumRound = 0;

  int StartAttackLevel = 0;
  int StartFireRateLevel = 0;
  int StartIncomeLevel = 0;
  int PermanentAttackLevel = 0;
  int PermanentFireRateLevel = 0;
  int PermanentIncomeLevel = 0;
  int EndAttackLevel = 0;
  int EndFireRateLevel = 0;
  int EndIncomeLevel = 0;

  std::array<OfflineWeaponDpsDetail, PlayerProgress::EquipSlotCount> Weapons{};
  double BaseWeaponDps = 0;
  InfiniteNumber AttackMultiplier;
  double FireRateMultiplier = 0;
  double IncomeMultiplier = 0;
  double BalanceMultiplier = 0;
  InfiniteNumber PlayerDps;
  InfiniteNumber DamageBudget;

  bool HasReward() const;
  bool ReachedMaximumProgress() const { return EndStage == MaximumStage && EndRound == MaximumRound; }
};

class OfflineRewardCalculator {
 public:
  /// Spends the damage dealt since the last save on rounds, and their coins on upgrades.
  static OfflineReward Calculate(const PlayerProgress& data, Instant now);
  /// Does nothing unless `reward.HasReward()`.
  static void Apply(PlayerProgress& data, const OfflineReward& reward);
};

}  // namespace cindervale::content
