/*
 * Builds the whole catalogue by running the loaders one after another, then checks what no single
 * table can check alone. A fault at any step throws, so a caller gets a complete catalogue or
 * none.
 */
#include "content/tables/catalogue.h"

#include "content/tables/loaders.h"

namespace cindervale::content {
namespace {

void ValidateCrossReferences(const Catalogue& catalogue) {
  for (const StageCycleRow& row : catalogue.Stages) {
    const auto requireEnemy = [&](int id, std::string_view column) {
      RequireContent(catalogue.Enemies.contains(id), "Stages.csv CycleIndex {0}의 {1}이 없는 적 Id를 참조합니다: {2}",
                     row.CycleIndex, column, id);
    };
    // Unlike the hero weapons below, an enemy id has no value for "none": even 0 must exist.
    requireEnemy(row.Stage.EnemyA, "EnemyA");
    requireEnemy(row.Stage.EnemyB, "EnemyB");
    requireEnemy(row.Stage.Boss, "Boss");
  }

  for (const StarterWeaponDefinition& starter : catalogue.StarterWeapons) {
    RequireContent(catalogue.FindWeapon(starter.WeaponId), "StarterWeapons.csv가 없는 무기를 참조합니다: Id={0}",
                   starter.WeaponId);
  }

  for (const HeroDefinition& hero : catalogue.Heroes) {
    for (const int id : {hero.FavoredWeaponId, hero.CooldownWeaponId, hero.ProjectileWeaponId}) {
      // Zero or less means the hero has no such weapon, so only positive ids are looked up.
      RequireContent(id <= 0 || catalogue.FindWeapon(id), "Heroes.csv {0}이 없는 무기 Id를 참조합니다: {1}", hero.Name,
                     id);
    }
  }
}

}  // namespace

Catalogue Catalogue::Load() {
  Catalogue catalogue;
  for (const auto load :
       {LoadGameBalance, LoadLobbyUnlocks, LoadUpgradeRules, LoadWeapons, LoadOfflineWeaponDps, LoadHeroes,
        LoadWeaponDrawPool, LoadEnemies, LoadStages, LoadStageRewards, LoadAttendanceRewards, LoadStarterWeapons}) {
    load(catalogue);
  }
  // Needs the weapons, enemies, stages, heroes and starters all loaded, so it cannot move into the
  // loop.
  ValidateCrossReferences(catalogue);
  ValidateRules(catalogue.Rules);
  return catalogue;
}

// The pointer leads into Weapons and lasts only while that vector is unchanged.
const WeaponDefinition* Catalogue::FindWeapon(int id) const { return FindRow(Weapons, &WeaponDefinition::Id, id); }

const WeaponDefinition* Catalogue::FindWeapon(WeaponKind kind, WeaponGrade grade) const {
  const auto found = std::ranges::find_if(
      Weapons, [&](const WeaponDefinition& weapon) { return weapon.Kind == kind && weapon.Grade == grade; });
  return found == Weapons.end() ? nullptr : &*found;
}

std::optional<Color> ParseTableColor(std::string_view text) {
  // "#RRGGBB" is 7 characters, so "#FFF" with 4 is refused before ParseColor sees it.
  const bool isLongForm = text.size() >= std::string_view("#RRGGBB").size();
  return isLongForm ? ParseColor(text) : std::nullopt;
}

}  // namespace cindervale::content
