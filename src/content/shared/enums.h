#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "content/layer.h"
#include "engine/core/enum_names.h"

// The numbers are stored in save files and the names are spelled out in the tables: change neither.
namespace cindervale::content {

enum class WeaponKind : int { Single, Shotgun, Piercing, Explosive };
/// Weapons merge upward one grade at a time.
enum class WeaponGrade : int { D, C, B, A, S };
enum class WeaponCurrency : int { Coin, Buck };
enum class UpgradeKind : int { Attack, FireRate, Income };
/// What the battle is running.
enum class RunMode : int { Main, Challenge, BossRaid, Mine };
enum class LobbyUnlockCondition : int { Always, MaxStage, AttackLevel };
enum class GameLanguage : int { Korean, English };

enum class LobbyFeatureId : int {
  Options,
  Attendance,
  Ranking,
  Rebirth,
  Pet,
  Aquarium,
  Skins,
  Weapons,
  Shop,
  Exploration,
  Hunting,
  Boss,
  Mine,
  Challenge,
  AutoGem,
  Automation,
  Season,
  Buffs,
};

template <class... Names>
constexpr auto NameList(const Names&... names) {
  return std::array<std::string_view, sizeof...(Names)>{names...};
}

inline constexpr auto WeaponKindNames = NameList("Single", "Shotgun", "Piercing", "Explosive");
inline constexpr auto WeaponGradeNames = NameList("D", "C", "B", "A", "S");
inline constexpr auto WeaponCurrencyNames = NameList("Coin", "Buck");
inline constexpr auto UpgradeKindNames = NameList("Attack", "FireRate", "Income");
inline constexpr auto RunModeNames = NameList("Main", "Challenge", "BossRaid", "Mine");
inline constexpr auto LobbyUnlockConditionNames = NameList("Always", "MaxStage", "AttackLevel");
inline constexpr auto GameLanguageNames = NameList("Korean", "English");

/// One row for each lobby feature, in value order. A post-launch feature exists only with the post-launch features on;
/// the others are in every build.
struct LobbyFeatureRow {
  LobbyFeatureId id;
  std::string_view name;
  bool postLaunch;
};

inline constexpr LobbyFeatureRow LobbyFeatureRows[] = {
    {LobbyFeatureId::Options, "Options", false}, {LobbyFeatureId::Attendance, "Attendance", false},
    {LobbyFeatureId::Ranking, "Ranking", false}, {LobbyFeatureId::Rebirth, "Rebirth", false},
    {LobbyFeatureId::Pet, "Pet", true},          {LobbyFeatureId::Aquarium, "Aquarium", true},
    {LobbyFeatureId::Skins, "Skins", true},      {LobbyFeatureId::Weapons, "Weapons", false},
    {LobbyFeatureId::Shop, "Shop", true},        {LobbyFeatureId::Exploration, "Exploration", true},
    {LobbyFeatureId::Hunting, "Hunting", true},  {LobbyFeatureId::Boss, "Boss", true},
    {LobbyFeatureId::Mine, "Mine", true},        {LobbyFeatureId::Challenge, "Challenge", false},
    {LobbyFeatureId::AutoGem, "AutoGem", false}, {LobbyFeatureId::Automation, "Automation", true},
    {LobbyFeatureId::Season, "Season", true},    {LobbyFeatureId::Buffs, "Buffs", false},
};

inline constexpr auto LobbyFeatureNames = RowNames(LobbyFeatureRows);

using EnumNameList = std::span<const std::string_view>;
constexpr EnumNameList EnumNames(WeaponKind) { return WeaponKindNames; }
constexpr EnumNameList EnumNames(WeaponGrade) { return WeaponGradeNames; }
constexpr EnumNameList EnumNames(WeaponCurrency) { return WeaponCurrencyNames; }
constexpr EnumNameList EnumNames(UpgradeKind) { return UpgradeKindNames; }
constexpr EnumNameList EnumNames(RunMode) { return RunModeNames; }
constexpr EnumNameList EnumNames(LobbyUnlockCondition) { return LobbyUnlockConditionNames; }
constexpr EnumNameList EnumNames(GameLanguage) { return GameLanguageNames; }
constexpr EnumNameList EnumNames(LobbyFeatureId) { return LobbyFeatureNames; }
static_assert(NamesMatchEnum<WeaponKind>(WeaponKindNames));
static_assert(NamesMatchEnum<WeaponGrade>(WeaponGradeNames));
static_assert(NamesMatchEnum<WeaponCurrency>(WeaponCurrencyNames));
static_assert(NamesMatchEnum<UpgradeKind>(UpgradeKindNames));
static_assert(NamesMatchEnum<RunMode>(RunModeNames));
static_assert(NamesMatchEnum<LobbyUnlockCondition>(LobbyUnlockConditionNames));
static_assert(NamesMatchEnum<GameLanguage>(GameLanguageNames));
static_assert(NamesMatchEnum<LobbyFeatureId>(LobbyFeatureNames));
static_assert(RowsInValueOrder(LobbyFeatureRows), "each lobby feature row sits at its value");

/// An enumeration whose values run from 0 up and are listed by an `EnumNames` beside it.
template <class E>
concept NamedEnum = requires(E value) {
  EnumNames(value);
};

template <NamedEnum E>
inline constexpr int EnumCount = static_cast<int>(EnumNames(E{}).size());

/// Every value, ascending: `for (const WeaponKind kind : EnumValues<WeaponKind>)`.
template <NamedEnum E>
inline constexpr auto EnumValues = [] {
  std::array<E, EnumCount<E>> values{};
  for (int i = 0; i < EnumCount<E>; ++i) values[i] = static_cast<E>(i);
  return values;
}();

/// Whether a table indexed by the values of E has a row for each, at its value. Give each row the value as its `id`,
/// write the table as a plain array so that a missing row shortens it, and check it beside it:
///   static_assert(OneRowPerValue<WeaponKind>(CasingKinds), "a shell casing for each weapon kind");
template <NamedEnum E, class Row, std::size_t N>
consteval bool OneRowPerValue(const Row (&rows)[N]) {
  return N == static_cast<std::size_t>(EnumCount<E>) && RowsInValueOrder(rows);
}

template <NamedEnum E>
constexpr bool IsDefined(E value) {
  return static_cast<int>(value) >= 0 && static_cast<int>(value) < EnumCount<E>;
}

/// The value, or `fallback` where it is none of E's. Name the fallback: the last value moves when a value is added.
template <NamedEnum E>
constexpr E DefinedOr(E value, E fallback) {
  return IsDefined(value) ? value : fallback;
}

/// The value, or `below` for one under E's first value and `above` for one past its last, as a clamp to those two
/// would give today; unlike a clamp to the last value, it stays put when a value is added.
template <NamedEnum E>
constexpr E DefinedOr(E value, E below, E above) {
  return IsDefined(value) ? value : static_cast<int>(value) < 0 ? below : above;
}

/// The row of a table that `OneRowPerValue` checks, for `value`, or for `fallback` where the value is none of E's.
template <NamedEnum E, class Row, std::size_t N>
constexpr const Row& RowFor(const Row (&rows)[N], E value, E fallback) {
  return rows[static_cast<int>(DefinedOr(value, fallback))];
}

/// Whether the feature exists only with the post-launch features on: its row says so, or it has none.
constexpr bool IsPostLaunchFeature(LobbyFeatureId feature) {
  return !IsDefined(feature) || LobbyFeatureRows[static_cast<int>(feature)].postLaunch;
}

/// The value's name, or its number when it has none.
template <NamedEnum E>
std::string NameOf(E value) {
  const int number = static_cast<int>(value);
  return IsDefined(value) ? std::string(EnumNames(value)[number]) : std::to_string(number);
}

/// The place in `names` of a name in any letter case, or of a number within the list; -1 for anything else.
int FindEnumValue(EnumNameList names, std::string_view text);

}  // namespace cindervale::content
