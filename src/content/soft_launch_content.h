#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "content/shared/definitions.h"
#include "content/shared/game_balance_rules.h"

namespace cindervale::content {

struct PlayerProgress;
struct WeaponSave;

/// The balance tables and the formulas over them. They load on first use; a bad table makes every query throw
/// `FormatError`. References and spans hold until `Clear`. A lookup of something absent throws `KeyNotFoundError`.
class SoftLaunchContent {
 public:
  static constexpr int MaxUpgradeLevel = content::MaxUpgradeLevel;

  static void EnsureInitialized();
  static void Clear();
  static void ResetRuntimeState() { Clear(); }

  static const GameBalanceRules& Rules();
  static int RoundsPerStage() { return Rules().RoundsPerStage; }
  static float RoundDuration() { return Rules().RoundDurationSeconds; }
  static int WeaponDrawCost() { return Rules().WeaponDrawCostGems; }
  static int StageCycleCount();
  /// By grade, then kind.
  static std::span<const WeaponDefinition> Weapons();
  /// The gems of the seven days.
  static std::span<const int> AttendanceRewards();
  static std::span<const StarterWeaponDefinition> StarterWeapons();
  /// By id.
  static std::span<const HeroDefinition> Heroes();

  static const WeaponDefinition& GetWeapon(WeaponKind kind, WeaponGrade grade);
  static const WeaponDefinition& GetWeapon(int id);
  /// By its definition id, or by its kind and grade when that id is unknown.
  static const WeaponDefinition& GetWeapon(const WeaponSave& save);
  /// Throws `ArgumentError` for null.
  static const WeaponDefinition& GetWeapon(const WeaponSave* save);
  static bool IsWeaponIdValid(int id);
  static int ResolveLegacyWeaponId(WeaponKind kind, WeaponGrade grade) { return GetWeapon(kind, grade).Id; }
  static double OfflineWeaponDps(WeaponGrade grade);
  /// Hero 0 for an unknown id.
  static const HeroDefinition& GetHero(int id);
  static const EnemyDefinition& GetEnemy(int id);
  static const UpgradeRuleDefinition& GetUpgradeRule(UpgradeKind kind);
  static const LobbyUnlockDefinition& GetLobbyUnlock(LobbyFeatureId feature);

  /// Does not ask `SoftLaunchFeatureScope`; callers ask both.
  static bool IsLobbyFeatureUnlocked(LobbyFeatureId feature, const PlayerProgress& progress);
  static int DisplayedUpgradeLevel(int storedLevel);
  /// Two different weapons of one grade below S, of any kinds. False if either is null.
  static bool CanMerge(const WeaponSave* first, const WeaponSave* second);

  /// The weapon of a gem draw, for a roll in [0, 1].
  static const WeaponDefinition& RollWeapon(float normalizedRoll);
  /// The weapon of the next grade whose kind has that number. Throws `ArgumentError` when there is none.
  static const WeaponDefinition& RollMergedWeapon(WeaponGrade currentGrade, int candidateIndex);

  /// The row of the stage table; stage 1 is row 0 and the rows repeat.
  static int StageCycleIndex(int stage);
  static int PositiveModulo(int value, int divisor);
  static StageDefinition GetStage(int stage);

  /// The coins that buy the level after `level`.
  static std::int64_t UpgradeCost(UpgradeKind kind, int level);
  /// 100 at level 0.
  static double UpgradeValuePercent(UpgradeKind kind, int level);
  /// In rebirth points.
  static std::int64_t PermanentUpgradeCost(UpgradeKind kind, int level);
  /// 0 at level 0.
  static double PermanentUpgradeValuePercent(UpgradeKind kind, int level);
  /// Both upgrades as one factor; always finite.
  static float UpgradeMultiplier(UpgradeKind kind, int normalLevel, int permanentLevel);

  static int ChallengeEnemyCount(int level);
  static float ChallengeDuration(int level);
  static int ChallengeGemReward(int level);
  static std::int64_t ChallengeEnemyCoinReward(int level);
  /// Before `MainWaveCrowdMultiplier`.
  static int MainWaveEnemyCount(int stage, int round);
  static int CompletedRounds(int stage, int round);
  static int RebirthPointReward(int maxStage, int round);

  static std::string KindLocalizationKey(WeaponKind kind);
  /// In Korean.
  static std::string KindName(WeaponKind kind);
  static Color GradeColor(WeaponGrade grade);
  /// "#RRGGBB" or "#RRGGBBAA"; white for anything else. For a colour known when compiling, use `Color::Hex`.
  static Color Hex(std::string_view value);
  /// "999", "1.23a", "45b": see `NumberUnits`.
  static std::string FormatNumber(double value);
};

}  // namespace cindervale::content
