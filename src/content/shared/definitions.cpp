/*
 * Works out weapon and hero stats from a row's base and per-level values, clamping the level
 * first; the upgrade cost instead answers 0 for a level out of range.
 */
#include "content/shared/definitions.h"

#include <algorithm>

#include "engine/core/saturate.h"

namespace cindervale::content {
namespace {

constexpr float ShortestInterval = 0.01f;

// The lower bound is applied last, so a negative `highest` gives 0.
int ClampLevel(int level, int highest) { return std::max(0, std::min(level, highest)); }

struct KindLabel {
  WeaponKind id;
  const char* name;
};
constexpr KindLabel KindLabels[] = {
    {WeaponKind::Single, "단발"},
    {WeaponKind::Shotgun, "샷건"},
    {WeaponKind::Piercing, "관통"},
    {WeaponKind::Explosive, "폭발"},
};
static_assert(OneRowPerValue<WeaponKind>(KindLabels), "KindLabels: a Korean name for each weapon kind");

}  // namespace

float WeaponDefinition::DamageAtLevel(int level) const {
  return Damage + DamagePerLevel * static_cast<float>(ClampLevel(level, MaxUpgradeLevel));
}

float WeaponDefinition::IntervalAtLevel(int level) const {
  const float saved = IntervalPerLevel * static_cast<float>(ClampLevel(level, MaxUpgradeLevel));
  // An interval of 1 that loses 0.25 a level would be 0 at level 4; the floor makes it 0.01.
  return std::max(ShortestInterval, Interval - saved);
}

int WeaponDefinition::MagazineAtLevel(int level) const {
  return std::max(1, SaturatingAdd(Magazine, SaturatingMultiply(ClampLevel(level, MaxUpgradeLevel), MagazinePerLevel)));
}

int WeaponDefinition::UpgradeCostAtLevel(int level) const {
  if (level < 0 || level >= MaxUpgradeLevel) return 0;
  // `level` is the one already reached: with a base of 100 and 50 a level, going from 3 to 4 costs
  // 250.
  return SaturatingAdd(UpgradeBaseCost, SaturatingMultiply(level, UpgradeCostPerLevel));
}

std::string KindName(WeaponKind kind) { return RowFor(KindLabels, kind, WeaponKind::Explosive).name; }

float HeroDefinition::DamageBonusAtLevel(int level) const {
  return DamageBonus + DamageBonusPerLevel * static_cast<float>(ClampLevel(level, MaxLevel));
}

}  // namespace cindervale::content
