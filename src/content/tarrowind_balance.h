#pragma once

#include <array>
#include <cstdint>

#include "content/shared/enums.h"
#include "content/shared/infinite_number.h"

namespace cindervale::content {

/// The balance curves that are fixed in code. Nothing here throws: indexes are clamped and results saturate.
class TarrowindBalance {
 public:
  /// Later stages are as strong as this one.
  static constexpr int MaxStage = 5000;
  static constexpr int MaxPermanentLevel = 15000;
  /// The tier of a stage's boss, which `TreeDegree` never rolls.
  static constexpr int BossDegree = 3;
  /// Percent chances of the four fish tiers.
  static constexpr std::array<int, 4> FishGachaChances{60, 30, 10, 0};

  /// The 64-bit maximum from level 124 on.
  static std::int64_t CashUpgradeCost(int level);
  static std::int64_t RebirthUpgradeCost(int level);
  static double RebirthUpgradeValuePercent(UpgradeKind kind, int level);

  static InfiniteNumber StageHealthValue(int stage);
  static std::int64_t StageMoney(int stage);
  static InfiniteNumber MainEnemyHealthValue(int stage, int degree);
  static std::int64_t MainEnemyMoney(int stage, int degree);
  /// An enemy's tier for a roll in [0, 1]; later rounds lean to higher tiers.
  static int TreeDegree(int round, float normalizedRoll);
  /// Of a challenge enemy.
  static float MonsterHealth(int level);
  /// Of a raid boss.
  static float BossHealth(int level);

  static int SkinPrice(int skinIndex);
  // The bonuses below are percentages.
  static int UnlockedSkinDamage(int unlockedCount);
  static int UnlockedSkinSpeed(int unlockedCount);
  static int UnlockedSkinMoney(int unlockedCount);
  static int SumLinearSkinStat(int unlockedCount, int perIndex);
  static int PetMoney(int petId);
  static int FishDamage(int species);
  static int FishCriticalChance(int species);
  static int FishCriticalValue(int species);

  static double TruncateToSignificantDigits(double value, int digits);
  static float GeometricHealth(double initial, double growth, int steps);
  /// Rounds halves to even; never negative.
  static std::int64_t SaturatingMultiply(std::int64_t value, float multiplier);
};

}  // namespace cindervale::content
