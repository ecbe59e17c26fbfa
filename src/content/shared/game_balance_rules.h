#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

#include "content/layer.h"
#include "engine/core/saturate.h"

namespace cindervale::content {

/// The highest level of an upgrade. Stored levels count from 0 and are shown from 1.
inline constexpr int MaxUpgradeLevel = 5000;

/// The most enemies that one challenge may bring. Every upgrade at its highest, with three top guns at their highest,
/// clears about 300 in the shortest time limit (level 150 of the shipped table, and not level 160), so a player
/// reaches no challenge near this; and a frame of this many takes about a millisecond, so the game holds them.
inline constexpr int MaxChallengeEnemyCount = 2000;

/// The global settings: each member is the row of "Balance/GameBalance" with its name.
struct GameBalanceRules {
  /// At least 1; a level below 1 counts as 1.
  int ChallengeEnemyCount(int level) const {
    const int grown =
        SaturatingAdd(ChallengeBaseEnemyCount, SaturatingMultiply(ChallengeEnemyCountPerLevel, std::max(level, 1)));
    return std::max(1, grown);
  }
  /// The highest level whose challenge brings at most `MaxChallengeEnemyCount`, so that a saved level may ask for no
  /// more. Below 1 when even level 1 brings more; every level when the count does not grow and level 1 is within it.
  int MaxChallengeLevel() const {
    if (ChallengeEnemyCount(1) > MaxChallengeEnemyCount) return 0;
    if (ChallengeEnemyCountPerLevel <= 0) return std::numeric_limits<int>::max();
    return (MaxChallengeEnemyCount - ChallengeBaseEnemyCount) / ChallengeEnemyCountPerLevel;
  }
  /// The highest stage a save may hold. The publisher's analytics count rounds straight through, `RoundsPerStage` to a
  /// stage, in an int, so the last round of this stage is the last one that they can be told of.
  int HighestStage() const { return std::numeric_limits<int>::max() / std::max(RoundsPerStage, 1); }

  std::int64_t StartingCoins = 0;
  int StartingGems = 0;
  int StartingStage = 0;
  int StartingRound = 0;
  int StartingChallengeLevel = 0;

  int RoundsPerStage = 0;
  float RoundDurationSeconds = 0;
  float EnemyHitTimePenaltySeconds = 0;
  int WeaponDrawCostGems = 0;

  /// As displayed. From the lobby unlock table.
  int ChallengeUnlockAttackLevel = 0;
  int ChallengeBaseEnemyCount = 0;
  int ChallengeEnemyCountPerLevel = 0;
  float ChallengeBaseDurationSeconds = 0;
  float ChallengeEnemyHitTimePenaltySeconds = 0;
  float ChallengeDurationDecreasePerLevel = 0;
  float ChallengeMinimumDurationSeconds = 0;
  int ChallengeBaseGemReward = 0;
  int ChallengeGemRewardPerLevel = 0;
  /// For watching an ad.
  int ChallengeRewardedMultiplier = 0;
  /// For each enemy at level 1.
  std::int64_t ChallengeBaseCoinReward = 0;

  int MainWaveBaseEnemyCount = 0;
  int MainWaveEnemyCountPerStage = 0;
  int MainWaveMaxEnemyCount = 0;
  /// From a wave's enemy count to the size of its crowd.
  int MainWaveCrowdMultiplier = 0;

  float StageCycleHealthMultiplier = 0;
  float StageCycleRewardMultiplier = 0;
  float RoundHealthBonusPerRound = 0;
  float ChallengeHealthMultiplierPerLevel = 0;
  int ChallengeRewardMultiplierPerLevel = 0;

  /// From the lobby unlock table.
  int RebirthUnlockStage = 0;
  float RebirthRewardExponent = 0;
  std::int64_t RebirthResetCoins = 0;
  float RebirthSpeedMultiplier = 0;

  int OfflineRewardCapMinutes = 0;
  int OfflineRewardMinimumSeconds = 0;
  float OfflineDpsBalanceMultiplier = 0;

  int SpawnColumns = 0;
  float SpawnHorizontalSpacing = 0;
  float SpawnAlternateRowOffset = 0;
  float SpawnStartDepth = 0;
  float SpawnRowDepthSpacing = 0;
  float SpawnDepthJitter = 0;
  float BossSpawnDepth = 0;

  float MainCrowdMaxDepth = 0;
  float MainCrowdCycleDepth = 0;
  float MainCrowdMinCycleDepth = 0;
  float MainCrowdGroundDepthCompression = 0;
  float MainCrowdHorizontalCompression = 0;
  float MainCrowdMaximumRearWidth = 0;
  /// How many of the crowd are on the road at once.
  int MainCrowdFieldCapacity = 0;
  float MainCrowdHorizontalJitter = 0;
  float MainCrowdDepthJitter = 0;
  float MainCrowdMinimumGroundSpacing = 0;

  int ShotgunTargetCount = 0;
  /// Of every round that does not explode.
  float PiercingContactRadius = 0;
  /// Of the blast.
  float ExplosiveHitRadius = 0;
  float ExplosiveContactRadius = 0;
  float PiercingTravelDistance = 0;
  float PiercingProjectileSpeed = 0;
  /// Of every round that does not pierce.
  float ExplosiveProjectileSpeed = 0;
};

}  // namespace cindervale::content
