/*
 * Answers balance queries from one catalogue of tables and from formulas over its rules. Table
 * queries pass through Tables(), which loads the catalogue on first need and keeps it until Clear,
 * so the references handed out point into that shared copy. Lookups by key mostly throw when
 * nothing matches, whereas the formulas clamp odd levels, stages and rounds into range and
 * saturate integer results instead of wrapping.
 */
#include "content/soft_launch_content.h"

#include <cmath>
#include <limits>

#include "content/shared/number_units.h"
#include "content/shared/player_progress.h"
#include "content/tables/catalogue.h"
#include "content/tarrowind_balance.h"
#include "engine/core/errors.h"
#include "engine/core/format.h"
#include "engine/core/saturate.h"

namespace cindervale::content {
namespace {

/// Whole or absent: a load that throws leaves nothing behind, and the next query tries again.
std::optional<Catalogue> loaded;

const Catalogue& Tables() {
  if (!loaded) loaded = Catalogue::Load();
  return *loaded;
}

// The message is a format whose {0} receives the key. The branch is chosen at compile time, so
// NameOf is not instantiated for plain keys such as an enemy's int id.
template <class Key, class Value>
const Value& Lookup(const std::map<Key, Value>& table, Key key, std::string_view missing) {
  const auto found = table.find(key);
  if (found != table.end()) return found->second;
  if constexpr (NamedEnum<Key>) {
    throw KeyNotFoundError(Format(missing, NameOf(key)));
  } else {
    throw KeyNotFoundError(Format(missing, key));
  }
}

const UpgradeTrack& TrackOf(UpgradeKind kind) { return Lookup(Tables().Upgrades, kind, "강화 밸런스가 없습니다: {0}"); }

int ClampUpgradeLevel(int level) { return std::clamp(level, 0, SoftLaunchContent::MaxUpgradeLevel); }

// Base plus perStep times steps, held at the limits of int so that a huge level cannot wrap round
// to a negative count or reward.
int Linear(int base, int perStep, int steps) { return SaturatingAdd(base, SaturatingMultiply(perStep, steps)); }

}  // namespace

void SoftLaunchContent::EnsureInitialized() { Tables(); }
void SoftLaunchContent::Clear() { loaded.reset(); }

const GameBalanceRules& SoftLaunchContent::Rules() { return Tables().Rules; }
int SoftLaunchContent::StageCycleCount() { return static_cast<int>(Tables().Stages.size()); }
std::span<const WeaponDefinition> SoftLaunchContent::Weapons() { return Tables().Weapons; }
std::span<const int> SoftLaunchContent::AttendanceRewards() { return Tables().AttendanceRewards; }
std::span<const StarterWeaponDefinition> SoftLaunchContent::StarterWeapons() { return Tables().StarterWeapons; }
std::span<const HeroDefinition> SoftLaunchContent::Heroes() { return Tables().Heroes; }

const WeaponDefinition& SoftLaunchContent::GetWeapon(WeaponKind kind, WeaponGrade grade) {
  if (const WeaponDefinition* weapon = Tables().FindWeapon(kind, grade)) return *weapon;
  throw KeyNotFoundError(Format("무기 밸런스가 없습니다: {0}/{1}", NameOf(kind), NameOf(grade)));
}

const WeaponDefinition& SoftLaunchContent::GetWeapon(int id) {
  if (const WeaponDefinition* weapon = Tables().FindWeapon(id)) return *weapon;
  throw KeyNotFoundError(Format("무기 밸런스가 없습니다: Id={0}", id));
}

const WeaponDefinition& SoftLaunchContent::GetWeapon(const WeaponSave& save) {
  const WeaponDefinition* weapon = Tables().FindWeapon(save.DefinitionId);
  // The fallback still throws when the saved kind and grade match no weapon either.
  return weapon ? *weapon : GetWeapon(save.Kind, save.Grade);
}

const WeaponDefinition& SoftLaunchContent::GetWeapon(const WeaponSave* save) {
  if (!save) throw ArgumentError("save: There is no weapon to look up.");
  return GetWeapon(*save);
}

bool SoftLaunchContent::IsWeaponIdValid(int id) { return Tables().FindWeapon(id) != nullptr; }

double SoftLaunchContent::OfflineWeaponDps(WeaponGrade grade) {
  return Lookup(Tables().OfflineWeaponDps, grade, "오프라인 무기 DPS가 없습니다: {0}");
}

const HeroDefinition& SoftLaunchContent::GetHero(int id) {
  // The heroes are sorted by id, and the normaliser asks for each of them.
  const std::vector<HeroDefinition>& heroes = Tables().Heroes;
  // The search yields the first hero whose id is not below the one asked for, which may be another
  // hero or the end, so the id is checked before use.
  const auto found = std::ranges::lower_bound(heroes, id, {}, &HeroDefinition::Id);
  return found != heroes.end() && found->Id == id ? *found : Heroes().front();
}

const EnemyDefinition& SoftLaunchContent::GetEnemy(int id) {
  return Lookup(Tables().Enemies, id, "적 밸런스가 없습니다: Id={0}");
}

const UpgradeRuleDefinition& SoftLaunchContent::GetUpgradeRule(UpgradeKind kind) { return TrackOf(kind).Rule; }

const LobbyUnlockDefinition& SoftLaunchContent::GetLobbyUnlock(LobbyFeatureId feature) {
  return Lookup(Tables().LobbyUnlocks, feature, "로비 해금 조건이 없습니다: {0}");
}

bool SoftLaunchContent::IsLobbyFeatureUnlocked(LobbyFeatureId feature, const PlayerProgress& progress) {
  const LobbyUnlockDefinition& unlock = GetLobbyUnlock(feature);
  switch (unlock.Condition) {
    case LobbyUnlockCondition::Always:
      return true;
    case LobbyUnlockCondition::MaxStage:
      return progress.MaxStage >= unlock.RequiredValue;
    case LobbyUnlockCondition::AttackLevel:
      // The requirement is in displayed levels, one above the stored ones: a stored level of 0
      // meets a requirement of 1.
      return DisplayedUpgradeLevel(progress.AttackLevel) >= unlock.RequiredValue;
  }
  // A condition that none of the cases handles leaves the feature locked.
  return false;
}

int SoftLaunchContent::DisplayedUpgradeLevel(int storedLevel) { return ClampUpgradeLevel(storedLevel) + 1; }

bool SoftLaunchContent::CanMerge(const WeaponSave* first, const WeaponSave* second) {
  // Compares instance ids, so a weapon cannot merge with itself, while two copies of the same
  // definition can. S is excluded because no grade follows it.
  return first && second && first->InstanceId != second->InstanceId && first->Grade == second->Grade &&
         first->Grade < WeaponGrade::S;
}

const WeaponDefinition& SoftLaunchContent::RollWeapon(float normalizedRoll) {
  const auto& pool = Tables().WeaponDrawPool;
  float total = 0;
  for (const WeaponDrawRow& row : pool) total += row.Weight;

  // Scaling by the total means the weights need not add up to 1 or 100. With weights 70, 20 and
  // 10, a roll of 0.75 gives 75; the running sum passes it at 90, so the second row wins.
  const float target = std::clamp(normalizedRoll, 0.0f, 1.0f) * total;
  float reached = 0;
  for (const WeaponDrawRow& row : pool) {
    reached += row.Weight;
    // The strict comparison keeps a row of weight 0 from being picked here, even for a roll of 0.
    if (target < reached) return GetWeapon(row.WeaponId);
  }
  // A roll of 1 makes the target equal to the total, which the loop never exceeds, so it lands on
  // the last row.
  return GetWeapon(pool.back().WeaponId);
}

const WeaponDefinition& SoftLaunchContent::RollMergedWeapon(WeaponGrade currentGrade, int candidateIndex) {
  if (currentGrade < WeaponGrade::D || currentGrade >= WeaponGrade::S) {
    throw ArgumentError("currentGrade: Only D through A grade weapons can be merged.");
  }
  if (candidateIndex < 0) throw ArgumentError("candidateIndex: The merge candidate index is negative.");
  // Each kind is one candidate, so the index must stay below the number of kinds to be a valid
  // WeaponKind.
  if (candidateIndex >= EnumCount<WeaponKind>) {
    throw ArgumentError("candidateIndex: The merge candidate index exceeds the next-grade weapon count.");
  }
  // Relies on the grades being numbered upwards without gaps from D to S.
  const auto nextGrade = static_cast<WeaponGrade>(static_cast<int>(currentGrade) + 1);
  return GetWeapon(static_cast<WeaponKind>(candidateIndex), nextGrade);
}

int SoftLaunchContent::StageCycleIndex(int stage) {
  // With 10 rows, stage 11 gives 10 and wraps to row 0, while stage 0 gives -1 and wraps to row 9.
  // The saturating subtraction keeps the smallest int from overflowing.
  return PositiveModulo(SaturatingSubtract(stage, 1), StageCycleCount());
}

int SoftLaunchContent::PositiveModulo(int value, int divisor) {
  if (divisor == 0) throw ArgumentError("divisor: Cannot divide by zero.");
  // A remainder takes the sign of the value, so -7 by 3 leaves -1, and adding the divisor gives 2.
  // The 64-bit division also covers the smallest int divided by -1, which overflows an int.
  const std::int64_t remainder = std::int64_t{value} % divisor;
  return SaturatingCast<int>(remainder < 0 ? remainder + divisor : remainder);
}

StageDefinition SoftLaunchContent::GetStage(int stage) {
  // A copy, because the row serves every cycle of stages and only this result may carry the
  // requested stage number.
  StageDefinition definition = Tables().Stages[StageCycleIndex(stage)].Stage;
  definition.DisplayStage = stage;
  return definition;
}

// All kinds share their prices and permanent curves, but one that the table does not know is still an error.

std::int64_t SoftLaunchContent::UpgradeCost(UpgradeKind kind, int level) {
  TrackOf(kind);
  return TarrowindBalance::CashUpgradeCost(level);
}

std::int64_t SoftLaunchContent::PermanentUpgradeCost(UpgradeKind kind, int level) {
  TrackOf(kind);
  return TarrowindBalance::RebirthUpgradeCost(level);
}

double SoftLaunchContent::PermanentUpgradeValuePercent(UpgradeKind kind, int level) {
  return TarrowindBalance::RebirthUpgradeValuePercent(GetUpgradeRule(kind).Kind, level);
}

double SoftLaunchContent::UpgradeValuePercent(UpgradeKind kind, int level) {
  // The clamp makes MaxUpgradeLevel itself a valid index, so each track needs one entry more than
  // that number.
  return TrackOf(kind).ValuePercents[ClampUpgradeLevel(level)];
}

// The normal percentage is the whole factor, and the permanent one is a bonus on top: 150 and 20
// give 1.5 * 1.2 = 1.8.
float SoftLaunchContent::UpgradeMultiplier(UpgradeKind kind, int normalLevel, int permanentLevel) {
  const double factor =
      UpgradeValuePercent(kind, normalLevel) / 100 * (PermanentUpgradeValuePercent(kind, permanentLevel) / 100 + 1);
  // Limited while still a double, since converting a value beyond the range of float is undefined.
  return static_cast<float>(std::min<double>(factor, std::numeric_limits<float>::max()));
}

int SoftLaunchContent::ChallengeEnemyCount(int level) { return Rules().ChallengeEnemyCount(level); }

float SoftLaunchContent::ChallengeDuration(int level) {
  const GameBalanceRules& rules = Rules();
  // Level 1 already loses one step. With a base of 60, a loss of 2 and a minimum of 20, level 5
  // lasts 50 seconds and level 30 lasts 20.
  const float lost = rules.ChallengeDurationDecreasePerLevel * static_cast<float>(std::max(level, 1));
  return std::max(rules.ChallengeMinimumDurationSeconds, rules.ChallengeBaseDurationSeconds - lost);
}

int SoftLaunchContent::ChallengeGemReward(int level) {
  // Counts the level itself as steps, so level 1 already includes one: base 10 and 5 per level
  // give 25 at level 3.
  return Linear(Rules().ChallengeBaseGemReward, Rules().ChallengeGemRewardPerLevel, std::max(level, 1));
}

std::int64_t SoftLaunchContent::ChallengeEnemyCoinReward(int level) {
  const int growth = Rules().ChallengeRewardMultiplierPerLevel;
  std::int64_t coins = Rules().ChallengeBaseCoinReward;
  // Multiplying by 1 changes nothing, and the loop would otherwise run once for every level.
  if (growth == 1) return coins;
  // Level 1 pays the base: 10 with growth 3 gives 90 at level 3. Stopping at the largest value
  // spares a huge level its remaining turns.
  for (int reached = 1; reached < level && coins < std::numeric_limits<std::int64_t>::max(); ++reached) {
    coins = SaturatingMultiply(coins, growth);
  }
  return coins;
}

int SoftLaunchContent::MainWaveEnemyCount(int stage, int round) {
  const GameBalanceRules& rules = Rules();
  // The cap applies before the round multiplies, so a later round may exceed it. With base 5, 1
  // more per stage and a cap of 20, stage 4 has 8, and its round 3 has 24.
  const int grown = Linear(rules.MainWaveBaseEnemyCount, rules.MainWaveEnemyCountPerStage, std::max(stage, 1) - 1);
  return SaturatingMultiply(std::min(grown, rules.MainWaveMaxEnemyCount), std::clamp(round, 1, rules.RoundsPerStage));
}

int SoftLaunchContent::CompletedRounds(int stage, int round) {
  // The current round is not counted: with 10 rounds per stage, stage 3 round 4 has 3 + 20 = 23
  // behind it.
  return Linear(std::clamp(round, 1, RoundsPerStage()) - 1, RoundsPerStage(), std::max(stage, 1) - 1);
}

int SoftLaunchContent::RebirthPointReward(int maxStage, int round) {
  if (maxStage < Rules().RebirthUnlockStage) return 0;
  const double rounds = CompletedRounds(maxStage, round);
  // Once rebirth is unlocked the reward is at least 1, even with no completed rounds. The power is
  // taken as a double and saturates when it outgrows an int.
  return std::max(1, SaturatingCast<int>(std::pow(rounds, double{Rules().RebirthRewardExponent})));
}

std::string SoftLaunchContent::KindLocalizationKey(WeaponKind kind) { return Format("Weapon.Kind.{0}", NameOf(kind)); }

// The qualifier is needed: a bare KindName would find this member and call itself without end.
std::string SoftLaunchContent::KindName(WeaponKind kind) { return content::KindName(kind); }

Color SoftLaunchContent::GradeColor(WeaponGrade grade) {
  constexpr std::uint32_t Colors[] = {0xC68C5A, 0xF2B34D, 0x48BBC4, 0x5A9E4B, 0xC1A44A};
  // The grade's number is the index, so an undefined grade takes the colour of S rather than
  // reading outside the array.
  return Color::Hex(Colors[static_cast<int>(IsDefined(grade) ? grade : WeaponGrade::S)]);
}

Color SoftLaunchContent::Hex(std::string_view value) { return ParseTableColor(value).value_or(Color::White); }

std::string SoftLaunchContent::FormatNumber(double value) { return NumberUnits::Format(value); }

}  // namespace cindervale::content
