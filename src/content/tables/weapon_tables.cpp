/*
 * Fills the catalogue's weapons, offline damage figures, draw pool and starter weapons from four
 * CSV tables. Each loader checks a row before storing it, then checks the table as a whole for
 * gaps or emptiness. The order of calls matters: LoadWeapons compares shotguns with a value in the
 * catalogue's Rules, so those must be filled before it, and LoadWeaponDrawPool looks its ids up
 * among the weapons, so it must run after LoadWeapons.
 */
#include <cmath>
#include <unordered_set>
#include <utility>

#include "content/shared/definitions.h"
#include "content/shared/player_progress.h"
#include "content/tables/loaders.h"

namespace cindervale::content {
namespace {

// Held against both the shotgun rows and the ShotgunTargetCount rule, so a change here needs both
// tables changed as well.
constexpr int ShotgunProjectiles = 2;

// Only converts cells by column name; the ranges are left to IsValid.
WeaponDefinition ReadWeapon(const BalanceCsvRow& row) {
  return {
      .Id = row.Int("Id"),
      .Kind = row.Enum<WeaponKind>("Kind"),
      .Grade = row.Enum<WeaponGrade>("Grade"),
      .Name = row.String("Name"),
      .Damage = row.Float("Damage"),
      .DamagePerLevel = row.Float("DamagePerLevel"),
      .Interval = row.Float("Interval"),
      .IntervalPerLevel = row.Float("IntervalPerLevel"),
      .Magazine = row.Int("Magazine"),
      .MagazinePerLevel = row.Int("MagazinePerLevel"),
      .ReloadTime = row.Float("ReloadTime"),
      .PurchaseCurrency = row.Enum<WeaponCurrency>("PurchaseCurrency"),
      .PurchaseCost = row.Int("PurchaseCost"),
      .UpgradeCurrency = row.Enum<WeaponCurrency>("UpgradeCurrency"),
      .UpgradeBaseCost = row.Int("UpgradeBaseCost"),
      .UpgradeCostPerLevel = row.Int("UpgradeCostPerLevel"),
      .MaxUpgradeLevel = row.Int("MaxUpgradeLevel"),
      .ProjectilesPerShot = row.Int("ProjectilesPerShot"),
      .EffectRadius = row.Float("EffectRadius"),
      .SpritePath = row.String("SpritePath"),
  };
}

// Growth per level and the purchase price may be zero, while the base values must be above it. The
// damage test stands last because && stops at the first failure, so DamageAtLevel runs only on
// cells that have already passed.
bool IsValid(const WeaponDefinition& weapon) {
  return weapon.Id > 0 && !weapon.Name.empty() && weapon.Damage > 0 && weapon.DamagePerLevel >= 0 &&
         weapon.Interval > 0 && weapon.IntervalPerLevel >= 0 && weapon.Magazine > 0 && weapon.MagazinePerLevel >= 0 &&
         weapon.ReloadTime > 0 && weapon.PurchaseCost >= 0 && weapon.UpgradeBaseCost > 0 &&
         weapon.MaxUpgradeLevel > 0 && weapon.UpgradeCostPerLevel >= 0 && weapon.ProjectilesPerShot > 0 &&
         weapon.EffectRadius > 0 && !weapon.SpritePath.empty() &&
         // Each cell may be sound and the damage at the highest level still pass the largest number there is.
         std::isfinite(weapon.DamageAtLevel(weapon.MaxUpgradeLevel));
}

// Together with the duplicate test in LoadWeapons this leaves exactly one weapon for each pair of
// kind and grade. An empty table gets a message of its own, ahead of the first missing pair.
void RequireEveryWeapon(const Catalogue& catalogue) {
  RequireContent(!catalogue.Weapons.empty(), "Weapons.csv에는 무기가 하나 이상 필요합니다.");
  for (const WeaponGrade grade : EnumValues<WeaponGrade>) {
    for (const WeaponKind kind : EnumValues<WeaponKind>) {
      RequireContent(catalogue.FindWeapon(kind, grade), "Weapons.csv에 {0}등급 {1} 무기가 없습니다.", NameOf(grade),
                     KindName(kind));
    }
  }
}

// Must run after RequireEveryWeapon, because the lambda dereferences what FindWeapon returns
// without a test. Grade D is compared first so that the message fits the mistake: a shotgun with 3
// projectiles at D has the wrong count, while one with 2 at D and 3 at another grade varies by
// grade.
void RequireProjectileCount(const Catalogue& catalogue, WeaponKind kind) {
  const bool isShotgun = kind == WeaponKind::Shotgun;
  const int required = isShotgun ? ShotgunProjectiles : 1;
  const auto firesRequired = [&](WeaponGrade grade) {
    return catalogue.FindWeapon(kind, grade)->ProjectilesPerShot == required;
  };
  RequireContent(firesRequired(WeaponGrade::D), "Weapons.csv {0} 탄환 수는 {1}이어야 합니다.", NameOf(kind), required);
  // Passes at once for the other kinds, which have no target count to match.
  RequireContent(!isShotgun || catalogue.Rules.ShotgunTargetCount == required,
                 "Weapons.csv 샷건 탄환 수와 GameBalance.csv ShotgunTargetCount가 다릅니다.");
  RequireContent(std::ranges::all_of(EnumValues<WeaponGrade>, firesRequired),
                 "Weapons.csv {0}의 탄환 수는 등급에 따라 바뀔 수 없습니다.", NameOf(kind));
}

}  // namespace

void LoadWeapons(Catalogue& catalogue) {
  for (const BalanceCsvRow& row : BalanceCsvTable::Load("Balance/Weapons")) {
    const WeaponDefinition weapon = ReadWeapon(row);
    row.Require(IsValid(weapon), "{0} 무기 값이 유효하지 않습니다.");
    // Both lookups see the rows pushed so far, so they must come before the push, or a weapon
    // would be found as its own duplicate.
    row.Require(!catalogue.FindWeapon(weapon.Kind, weapon.Grade), "{0}에 중복 무기 종류/등급이 있습니다: {1}/{2}",
                NameOf(weapon.Kind), NameOf(weapon.Grade));
    row.Require(!catalogue.FindWeapon(weapon.Id), "{0}에 중복 무기 Id가 있습니다: {1}", weapon.Id);
    catalogue.Weapons.push_back(weapon);
  }

  RequireEveryWeapon(catalogue);
  for (const WeaponKind kind : EnumValues<WeaponKind>) RequireProjectileCount(catalogue, kind);
  // Replaces the order of the file by grade, then kind within a grade, both in the order of their
  // enum values.
  std::ranges::sort(catalogue.Weapons, {}, [](const auto& weapon) { return std::pair(weapon.Grade, weapon.Kind); });
}

void LoadOfflineWeaponDps(Catalogue& catalogue) {
  for (const BalanceCsvRow& row : BalanceCsvTable::Load("Balance/OfflineWeaponDps")) {
    const auto grade = row.Enum<WeaponGrade>("Grade");
    const double dps = row.Double("Dps");
    row.Require(dps > 0, "{0} 오프라인 DPS는 유한한 양수여야 합니다.");
    // emplace keeps the first figure and reports false for a grade already there, so one call both
    // stores and detects a duplicate.
    row.Require(catalogue.OfflineWeaponDps.emplace(grade, dps).second, "{0}에 중복 오프라인 무기 등급이 있습니다: {1}",
                NameOf(grade));
  }
  for (const WeaponGrade grade : EnumValues<WeaponGrade>) {
    RequireContent(catalogue.OfflineWeaponDps.contains(grade), "OfflineWeaponDps.csv에 {0}등급 행이 없습니다.",
                   NameOf(grade));
  }
}

void LoadWeaponDrawPool(Catalogue& catalogue) {
  auto& pool = catalogue.WeaponDrawPool;
  std::unordered_set<int> drawn;
  for (const BalanceCsvRow& row : BalanceCsvTable::Load("Balance/WeaponDrawPool")) {
    const int id = row.Int("WeaponId");
    const float weight = row.Float("Weight");
    const WeaponDefinition* weapon = catalogue.FindWeapon(id);
    // Only the sign is checked: the weights need not add up to any total.
    row.Require(weight > 0, "{0} Weight는 0보다 커야 합니다.");
    // Has to precede the grade test below, which dereferences the pointer.
    row.Require(weapon, "{0}이 없는 무기를 참조합니다: Id={1}", id);
    row.Require(weapon->Grade == WeaponGrade::D, "{0} 총뽑기에는 D등급 무기만 등록할 수 있습니다: Id={1}", id);
    row.Require(drawn.insert(id).second, "{0}에 중복 뽑기 항목이 있습니다: Id={1}", id);
    pool.push_back({id, weight});
  }
  RequireContent(!pool.empty(), "WeaponDrawPool.csv에는 뽑기 항목이 하나 이상 필요합니다.");
}

void LoadStarterWeapons(Catalogue& catalogue) {
  auto& starters = catalogue.StarterWeapons;
  for (const BalanceCsvRow& row : BalanceCsvTable::Load("Balance/StarterWeapons")) {
    const int id = row.Int("WeaponId");
    const int slot = row.Int("EquipSlot");
    row.Require(slot >= -1 && slot < PlayerProgress::EquipSlotCount, "{0} EquipSlot은 -1 또는 0~2여야 합니다.");
    // A slot from 0 up can be taken once, whereas -1 skips this test and may stand on several
    // rows.
    row.Require(slot < 0 || !FindRow(starters, &StarterWeaponDefinition::EquipSlot, slot),
                "{0}에 중복 EquipSlot이 있습니다: {1}", slot);
    starters.push_back({id, slot});
  }
  RequireContent(!starters.empty(), "StarterWeapons.csv에는 시작 무기가 하나 이상 필요합니다.");
}

}  // namespace cindervale::content
