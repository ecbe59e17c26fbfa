#pragma once

#include "content/shared/definitions.h"
#include "content/shared/infinite_number.h"
#include "session/layer.h"

namespace cindervale::content {
struct PlayerProgress;
}

// What upgrades, the hero, buffs and collections make of a weapon.
namespace cindervale::session {

/// A kind that is neither of the first two reads the income level.
int GetUpgradeLevel(const PlayerProgress& progress, UpgradeKind kind);
/// The coin upgrade and the permanent upgrade together.
float GetUpgradeMultiplier(const PlayerProgress& progress, UpgradeKind kind);

const HeroDefinition& ActiveHero(const PlayerProgress& progress);
int ActiveHeroLevel(const PlayerProgress& progress, const HeroDefinition& hero);
float HeroDamageMultiplier(const PlayerProgress& progress, int weaponId);
float HeroCooldownMultiplier(const PlayerProgress& progress, int weaponId);
int HeroProjectileCount(const PlayerProgress& progress, const WeaponDefinition& weapon);
int ShotgunTargetCount(const PlayerProgress& progress, const WeaponDefinition& weapon);

float FireRateMultiplier(const PlayerProgress& progress);
/// Seconds from one shot to the next.
float ShotInterval(const PlayerProgress& progress, const WeaponDefinition& weapon, int upgradeLevel);

/// The attack buff, skins and fish.
float ExpansionAttackMultiplier(const PlayerProgress& progress);
/// Both attack upgrades and `ExpansionAttackMultiplier`.
InfiniteNumber AttackMultiplierValue(const PlayerProgress& progress);

struct ShotDamage {
  InfiniteNumber amount;
  bool critical = false;
};

/// Draws one random number, for the critical hit.
ShotDamage RollShotDamage(const PlayerProgress& progress, const WeaponDefinition& weapon, int upgradeLevel);

}  // namespace cindervale::session
