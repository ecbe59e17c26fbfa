/*
 * Reads the heroes, checks each row by itself and leaves the list sorted by id. The weapon ids are
 * taken as they stand, because they are checked against the weapons only after every table is
 * loaded.
 */
#include <cmath>
#include <unordered_set>

#include "content/tables/loaders.h"

namespace cindervale::content {
namespace {

// The cells are read in the order written, so the first unreadable column is the one reported. Any
// number but 0 in KnockbackImmune means true.
HeroDefinition ReadHero(const BalanceCsvRow& row) {
  return {
      .Id = row.Int("Id"),
      .Name = row.String("Name"),
      .Grade = row.Enum<WeaponGrade>("Grade"),
      .Health = row.Int("Health"),
      .HealthPerLevel = row.Int("HealthPerLevel"),
      .Speed = row.Int("Speed"),
      .SpeedPerLevel = row.Int("SpeedPerLevel"),
      .DamageBonus = row.Float("DamageBonus"),
      .DamageBonusPerLevel = row.Float("DamageBonusPerLevel"),
      .MaxLevel = row.Int("MaxLevel"),
      .PurchaseCostBucks = row.Int("PurchaseCostBucks"),
      .UpgradeCostBucks = row.Int("UpgradeCostBucks"),
      .UnlockDay = row.Int("UnlockDay"),
      .FavoredWeaponId = row.Int("FavoredWeaponId"),
      .FavoredDamagePercent = row.Float("FavoredDamagePercent"),
      .CooldownWeaponId = row.Int("CooldownWeaponId"),
      .CooldownReductionPercent = row.Float("CooldownReductionPercent"),
      .ProjectileWeaponId = row.Int("ProjectileWeaponId"),
      .ProjectileBonusPercent = row.Float("ProjectileBonusPercent"),
      .KnockbackImmune = row.Int("KnockbackImmune") != 0,
  };
}

// A cooldown reduction of 99.5 passes but 100 does not. The last test is needed because a base and
// a step that are each finite can still give an infinite bonus at the highest level.
bool IsValid(const HeroDefinition& hero) {
  return hero.Id >= 0 && !hero.Name.empty() && hero.Health > 0 && hero.HealthPerLevel >= 0 && hero.Speed > 0 &&
         hero.SpeedPerLevel >= 0 && hero.DamageBonus >= 0 && hero.DamageBonusPerLevel >= 0 && hero.MaxLevel > 0 &&
         hero.PurchaseCostBucks >= 0 && hero.UpgradeCostBucks > 0 && hero.UnlockDay >= 0 &&
         hero.FavoredDamagePercent >= 0 && hero.CooldownReductionPercent >= 0 && hero.CooldownReductionPercent < 100 &&
         hero.ProjectileBonusPercent >= 0 && std::isfinite(hero.DamageBonusAtLevel(hero.MaxLevel));
}

}  // namespace

void LoadHeroes(Catalogue& catalogue) {
  auto& heroes = catalogue.Heroes;
  std::unordered_set<int> ids;
  for (const BalanceCsvRow& row : BalanceCsvTable::Load("Balance/Heroes")) {
    const HeroDefinition hero = ReadHero(row);
    row.Require(IsValid(hero), "{0} 영웅 값이 유효하지 않습니다.");
    // Comes after IsValid, so the ids kept here are never negative.
    row.Require(ids.insert(hero.Id).second, "{0}에 중복 영웅 Id가 있습니다: {1}", hero.Id);
    heroes.push_back(hero);
  }
  std::ranges::sort(heroes, {}, &HeroDefinition::Id);
  // With unique ids from 0 up, this also proves that the first sorted entry is hero 0. An empty
  // table fails here too, while gaps between later ids are allowed.
  RequireContent(ids.contains(0), "Heroes.csv에 기본 영웅 Id=0이 필요합니다.");
}

}  // namespace cindervale::content
