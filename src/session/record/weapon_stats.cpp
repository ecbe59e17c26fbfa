/*
 * Combines a weapon's own figures with upgrades, the selected hero, buffs and collections into the
 * numbers a fight uses: damage, shot interval, projectiles and targets. The small functions each
 * give one factor, and ShotInterval and RollShotDamage multiply them together. Everything is
 * worked out from the record at each call, and nothing here changes it.
 */
#include "session/record/weapon_stats.h"

#include <algorithm>

#include "content/shared/player_progress.h"
#include "content/soft_launch_content.h"
#include "engine/core/random.h"
#include "engine/core/saturate.h"
#include "session/core/percent.h"
#include "session/record/buff_factors.h"
#include "session/record/collection_bonuses.h"
#include "session/record/upgrade_levels.h"

namespace cindervale::session {

int GetUpgradeLevel(const PlayerProgress& progress, UpgradeKind kind) { return progress.*LevelsOf(kind).coin; }

float GetUpgradeMultiplier(const PlayerProgress& progress, UpgradeKind kind) {
  return SoftLaunchContent::UpgradeMultiplier(kind, GetUpgradeLevel(progress, kind),
                                              progress.*LevelsOf(kind).permanent);
}

const HeroDefinition& ActiveHero(const PlayerProgress& progress) {
  return SoftLaunchContent::GetHero(progress.SelectedSkin);
}

int ActiveHeroLevel(const PlayerProgress& progress, const HeroDefinition& hero) {
  // A record may hold fewer levels than there are heroes; an id outside the list counts as level 0
  // instead of reading past its end.
  return hero.Id >= 0 && hero.Id < std::ssize(progress.HeroLevels) ? progress.HeroLevels[hero.Id] : 0;
}

float HeroDamageMultiplier(const PlayerProgress& progress, int weaponId) {
  const HeroDefinition& hero = ActiveHero(progress);
  const float favored = weaponId == hero.FavoredWeaponId ? PlusPercent(hero.FavoredDamagePercent) : 1;
  // The bonus for the favored weapon multiplies the level bonus and is 1 for other weapons.
  return PlusPercent(hero.DamageBonusAtLevel(ActiveHeroLevel(progress, hero))) * favored;
}

float HeroCooldownMultiplier(const PlayerProgress& progress, int weaponId) {
  const HeroDefinition& hero = ActiveHero(progress);
  return weaponId == hero.CooldownWeaponId ? PlusPercent(-hero.CooldownReductionPercent) : 1;
}

int HeroProjectileCount(const PlayerProgress& progress, const WeaponDefinition& weapon) {
  const HeroDefinition& hero = ActiveHero(progress);
  const float multiplier = weapon.Id == hero.ProjectileWeaponId ? PlusPercent(hero.ProjectileBonusPercent) : 1;
  // Rounded to a whole number and kept at 1 or more, so a shot always has a projectile.
  return std::max(1, RoundToInt(multiplier * static_cast<float>(weapon.ProjectilesPerShot)));
}

int ShotgunTargetCount(const PlayerProgress& progress, const WeaponDefinition& weapon) {
  // Both sides are at least 1, so the result is too: 5 projectiles under a rule of 3 reach 3
  // targets, and a rule of 0 still allows 1.
  return std::min(HeroProjectileCount(progress, weapon), std::max(1, SoftLaunchContent::Rules().ShotgunTargetCount));
}

float FireRateMultiplier(const PlayerProgress& progress) {
  return GetUpgradeMultiplier(progress, UpgradeKind::FireRate) * FullFeatureFireRateMultiplier(progress);
}

float ShotInterval(const PlayerProgress& progress, const WeaponDefinition& weapon, int upgradeLevel) {
  // The rate divides, so a higher one shortens the wait: 0.6 at a rate of 1.5 becomes 0.4. The
  // hero's reduction multiplies the interval directly.
  return weapon.IntervalAtLevel(upgradeLevel) * HeroCooldownMultiplier(progress, weapon.Id) /
         FireRateMultiplier(progress);
}

float ExpansionAttackMultiplier(const PlayerProgress& progress) {
  // Without the post-launch features the second factor is 1, but the buff still applies.
  return BuffFactor(progress, BuffKind::Attack) * FullFeatureAttackMultiplier(progress);
}

InfiniteNumber AttackMultiplierValue(const PlayerProgress& progress) {
  constexpr UpgradeKind Attack = UpgradeKind::Attack;
  // The coin upgrade's percentage is the whole factor, so 100 leaves damage unchanged. The
  // permanent one is added to 1, so there 0 is neutral.
  return InfiniteNumber::FromDouble(SoftLaunchContent::UpgradeValuePercent(Attack, progress.AttackLevel) / 100)
      .Multiply(1 + SoftLaunchContent::PermanentUpgradeValuePercent(Attack, progress.PermanentAttackLevel) / 100)
      .Multiply(ExpansionAttackMultiplier(progress));
}

ShotDamage RollShotDamage(const PlayerProgress& progress, const WeaponDefinition& weapon, int upgradeLevel) {
  // Each call draws a new random number, so calling twice for one shot can give two different
  // answers. The flag is returned with the amount because the amount alone does not show a
  // critical hit.
  const bool critical = Random::Value() < AquariumCriticalChance(progress);
  const InfiniteNumber amount = InfiniteNumber::FromDouble(weapon.DamageAtLevel(upgradeLevel))
                                    .Multiply(HeroDamageMultiplier(progress, weapon.Id))
                                    .Multiply(AttackMultiplierValue(progress))
                                    .Multiply(critical ? AquariumCriticalDamageMultiplier(progress) : 1);
  return {amount, critical};
}

}  // namespace cindervale::session
