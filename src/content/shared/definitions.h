#pragma once

#include <string>

#include "content/shared/enums.h"
#include "engine/core/color.h"

// The rows of the balance tables. `SoftLaunchContent` owns them and never changes them after loading.
namespace cindervale::content {

/// There is exactly one for each kind and grade. Times are seconds.
struct WeaponDefinition {
  int Id = 0;
  WeaponKind Kind{};
  WeaponGrade Grade{};
  std::string Name;
  float Damage = 0;
  float DamagePerLevel = 0;
  float Interval = 0;
  float IntervalPerLevel = 0;
  int Magazine = 0;
  int MagazinePerLevel = 0;
  float ReloadTime = 0;
  WeaponCurrency PurchaseCurrency{};
  int PurchaseCost = 0;
  WeaponCurrency UpgradeCurrency{};
  int UpgradeBaseCost = 0;
  int UpgradeCostPerLevel = 0;
  int MaxUpgradeLevel = 0;
  int ProjectilesPerShot = 0;
  float EffectRadius = 0;
  std::string SpritePath;

  // These three clamp the level to 0..`MaxUpgradeLevel`.
  float DamageAtLevel(int level) const;
  float IntervalAtLevel(int level) const;
  int MagazineAtLevel(int level) const;
  /// 0 when there is no further upgrade.
  int UpgradeCostAtLevel(int level) const;
};

/// The kind's name in Korean; an unknown kind reads as the last one.
std::string KindName(WeaponKind kind);

struct EnemyDefinition {
  int Id = 0;
  std::string Name;
  /// Tints hit particles and the death burst.
  engine::Color Color;
  float BaseHealth = 0;
  int BaseReward = 0;
  /// Selects the body in the world view.
  int Shape = 0;
};

/// Only `BonusPerLevel` feeds a formula; prices and permanent values come from `TarrowindBalance`.
struct UpgradeRuleDefinition {
  UpgradeKind Kind{};
  double BaseCost = 0;
  double CostGrowth = 0;
  float BonusPerLevel = 0;
  double PermanentBaseCost = 0;
  double PermanentCostGrowth = 0;
  float PermanentBonusPerLevel = 0;
};

struct StarterWeaponDefinition {
  int WeaponId = 0;
  /// -1 leaves it in the bag.
  int EquipSlot = -1;
};

struct LobbyUnlockDefinition {
  LobbyFeatureId Feature{};
  LobbyUnlockCondition Condition{};
  /// The best stage, or the attack level as the player sees it.
  int RequiredValue = 0;
  /// The hint that the lobby shows before " 시 해금됩니다.".
  std::string Description;
};

struct StageRewardDefinition {
  int Stage = 0;
  int Coins = 0;
  int Bucks = 0;
  int Fish = 0;
  int MountType = 0;
  int MountFragments = 0;
};

/// A weapon id of 0 or less means none. Bonuses are percentages.
struct HeroDefinition {
  int Id = 0;
  std::string Name;
  WeaponGrade Grade{};
  int Health = 0;
  int HealthPerLevel = 0;
  int Speed = 0;
  int SpeedPerLevel = 0;
  float DamageBonus = 0;
  float DamageBonusPerLevel = 0;
  int MaxLevel = 0;
  int PurchaseCostBucks = 0;
  int UpgradeCostBucks = 0;
  int UnlockDay = 0;
  int FavoredWeaponId = 0;
  float FavoredDamagePercent = 0;
  int CooldownWeaponId = 0;
  float CooldownReductionPercent = 0;
  int ProjectileWeaponId = 0;
  float ProjectileBonusPercent = 0;
  bool KnockbackImmune = false;

  float DamageBonusAtLevel(int level) const;
};

struct StageDefinition {
  /// The number the player sees; it goes on rising while the rows repeat.
  int DisplayStage = 0;
  int EnemyA = 0;
  int EnemyB = 0;
  int Boss = 0;
  Color Sky;
  Color Ground;
  Color Accent;
};

}  // namespace cindervale::content
