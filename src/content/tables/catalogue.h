#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "content/shared/definitions.h"
#include "content/shared/game_balance_rules.h"

namespace cindervale::content {

/// A coin upgrade with its value worked out for every level.
struct UpgradeTrack {
  UpgradeRuleDefinition Rule;
  std::vector<double> ValuePercents;
};

struct WeaponDrawRow {
  int WeaponId = 0;
  float Weight = 0;
};

struct StageCycleRow {
  int CycleIndex = 0;
  /// Its `DisplayStage` is left for the lookup to fill.
  StageDefinition Stage;
};

/// The twelve balance tables, checked against each other. The game reads it through `SoftLaunchContent`.
struct Catalogue {
  GameBalanceRules Rules;
  std::map<LobbyFeatureId, LobbyUnlockDefinition> LobbyUnlocks;
  std::map<UpgradeKind, UpgradeTrack> Upgrades;
  /// By grade, then kind.
  std::vector<WeaponDefinition> Weapons;
  std::map<WeaponGrade, double> OfflineWeaponDps;
  /// By id, from hero 0.
  std::vector<HeroDefinition> Heroes;
  std::vector<WeaponDrawRow> WeaponDrawPool;
  std::map<int, EnemyDefinition> Enemies;
  std::vector<StageCycleRow> Stages;
  std::vector<StageRewardDefinition> StageRewards;
  std::vector<int> AttendanceRewards;
  std::vector<StarterWeaponDefinition> StarterWeapons;

  /// Throws at the first fault, in table order.
  static Catalogue Load();

  // Null when there is none.
  const WeaponDefinition* FindWeapon(int id) const;
  const WeaponDefinition* FindWeapon(WeaponKind kind, WeaponGrade grade) const;
};

/// The first row whose member has the value, or null.
template <class Row, class Value>
const Row* FindRow(const std::vector<Row>& rows, Value Row::*member, const Value& value) {
  const auto found = std::ranges::find(rows, value, member);
  return found == rows.end() ? nullptr : &*found;
}

/// "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> ParseTableColor(std::string_view text);

}  // namespace cindervale::content
