#pragma once

#include <cstdint>

#include "content/layer.h"

namespace cindervale::content {

/// The highest level of an upgrade. Stored levels count from 0 and are shown from 1.
inline constexpr int MaxUpgradeLevel = 5000;

/// The global settings: each member is the row of "Balance/GameBalance" with its name.
struct GameBalanceRules {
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
