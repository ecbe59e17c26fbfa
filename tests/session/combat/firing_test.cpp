/*
 * Drives the combat guns step by step against placed enemies and checks their cadence, aim, damage
 * pattern, cancelled shots, allocations and damage formula. The frame-driven tests equip a gun,
 * add enemies and step until the fixture's `shots` counter, raised by FireFeedback, reaches a
 * total. That counter runs on through a whole test, so later waits ask for `shots + 1`. The last
 * test needs no frames and calls RollShotDamage directly.
 */
#include "content/soft_launch_content.h"
#include "session/combat_fixture.h"
#include "session/record/collection_bonuses.h"
#include "session/record/weapon_stats.h"
#include "world/battle_view/soft_launch_battle_view.h"

namespace cindervale::session {
namespace {

using enum WeaponKind;
using FiringTest = CombatTest;

// Tolerance in seconds, about 0.067. Shots are timed in whole steps, so a measured gap can differ
// from the defined interval by a frame or so.
constexpr double FewFrames = 4.0 / 60;

TEST_F(FiringTest, AGunEmptiesItsMagazineAtItsIntervalAndThenReloads) {
  const WeaponDefinition& gun = Equip(LeftHandSlot, Single);
  const EnemyActor& enemy = AddEnemy(0, 9);
  // The opening shots are run through unmeasured, which keeps any delay before the first shot out
  // of the timings.
  RunUntilShots(2);

  // RunUntilShots times from its own start, which is the step that fired the previous shot, so
  // each pass measures one gap.
  for (int shot = 3; shot <= gun.Magazine; ++shot) EXPECT_NEAR(RunUntilShots(shot), gun.Interval, FewFrames);
  EXPECT_NEAR(DamageTaken(enemy), gun.Magazine * gun.Damage, 0.01);
  EXPECT_NEAR(RunUntilShots(shots + 1), gun.Interval + gun.ReloadTime, FewFrames);

  state.Progress().FireRateLevel = 200;
  const double speedUp = FireRateMultiplier(state.Progress());
  ASSERT_GT(speedUp, 1.3);
  // The cooldown of this shot may have begun at the old rate, so only the one after it is
  // measured.
  RunUntilShots(shots + 1);
  EXPECT_NEAR(RunUntilShots(shots + 1), gun.Interval / speedUp, FewFrames);
}

TEST_F(FiringTest, TheCooldownStandsStillWithNothingToShootAt) {
  const WeaponDefinition& gun = Equip(LeftHandSlot, Explosive);
  AddEnemy(0, 9);
  RunUntilShots(1);
  // Removing the target in mid-cooldown leaves three seconds with nothing to hit. Had the cooldown
  // run on meanwhile, the next shot would come almost at once instead of after most of an
  // interval.
  state.Enemies->clear();
  RunFor(3);

  AddEnemy(0, 9);
  EXPECT_GT(RunUntilShots(2), gun.Interval * 0.8);
}

TEST_F(FiringTest, AShotWaitsUntilItsGunPointsAtTheTarget) {
  for (const int slot : {LeftHandSlot, RightHandSlot, DroneSlot}) {
    // Empties the slot of the previous pass, so that only the gun under test can raise the
    // counter.
    state.Progress().EquippedWeaponIds.fill(PlayerProgress::NoWeapon);
    Equip(slot, Single);
    const EnemyActor& enemy = AddEnemy(slot == RightHandSlot ? -6 : 6, 8);

    // The enemy stands 6 to the side, so the delay shows the barrel turning first. RunUntilShots
    // stops at the step that fired, so the aim error is read as it was at the shot.
    EXPECT_GT(RunUntilShots(shots + 1), 0.15) << "slot " << slot;
    EXPECT_LT(AimError(slot, enemy.AimPoint()), 3) << "slot " << slot;
    state.Enemies->clear();
  }
}

struct KindCase {
  WeaponKind kind;
  // Whether the target is already hurt when the step that fired ends. It is false for the kinds
  // whose damage arrives later.
  bool hurtsAtOnce;
  /// The target, its neighbour, one further along the row, one behind it, and one far off.
  std::array<bool, 5> hurt;
};

class WeaponKindTest : public CombatTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(WeaponKindTest, OneShotHurtsTheRightEnemiesOnce) {
  const WeaponDefinition& gun = Equip(LeftHandSlot, GetParam().kind);
  // The order matches KindCase::hurt. The fixture sets ExplosiveHitRadius to 4: the neighbours lie
  // 2, 3 and 2.5 from the target and are hurt by the Explosive case, while the last is about 7.6
  // away and is not.
  const std::array enemies{&AddEnemy(0, 8), &AddEnemy(-2, 8), &AddEnemy(3, 8), &AddEnemy(0, 10.5), &AddEnemy(7, 11)};

  RunUntilShots(1);
  EXPECT_EQ(DamageTaken(*enemies[0]) > 0, GetParam().hurtsAtOnce);
  // A closed round fires no further shots, while the second that follows gives the one in flight
  // time to land. The totals below thus belong to a single shot.
  state.Round.Close();
  RunFor(1);

  for (std::size_t i = 0; i < enemies.size(); ++i) {
    EXPECT_NEAR(DamageTaken(*enemies[i]), GetParam().hurt[i] ? gun.Damage : 0, 0.01) << "enemy " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, WeaponKindTest,
                         ::testing::Values(KindCase{Single, true, {true, false, false, false, false}},
                                           KindCase{Shotgun, true, {true, true, false, false, false}},
                                           KindCase{Piercing, false, {true, false, false, true, false}},
                                           KindCase{Explosive, false, {true, true, true, true, false}}),
                         [](const auto& info) { return NameOf(info.param.kind); });

TEST_F(FiringTest, AShotWhoseTargetDiesWhileItTurnsGoesToTheNext) {
  const WeaponDefinition& gun = Equip(LeftHandSlot, Shotgun);
  EnemyActor& first = AddEnemy(4, 7);
  const EnemyActor& second = AddEnemy(5, 9);
  // One step commits the lock to the first enemy but does not yet fire, because the gun still has
  // to turn.
  Step();
  ASSERT_EQ(combat.shared.lock.committedTarget, &first);

  Kill(first);
  // Less than a full interval shows that losing the target does not start the cooldown again.
  EXPECT_LT(RunUntilShots(1), gun.Interval * 0.8);
  EXPECT_GT(DamageTaken(second), 0);
}

TEST_F(FiringTest, AWaitingShotIsDroppedWithItsRoundAndLeavesItsSlotFree) {
  Equip(LeftHandSlot, Single);
  AddEnemy(6, 8);
  Step();
  state.Round.IsAdvancing = true;
  RunFor(1);
  EXPECT_EQ(shots, 0);

  state.Round.IsAdvancing = false;
  combat.firing.ResetWeaponRuntimeState();
  Step();
  ASSERT_TRUE(combat.shared.weaponShotPending[LeftHandSlot]);
  // The pending shot is cut off from outside before it is cancelled. A slot still marked as
  // pending would hold back the next shot, and RunUntilShots would give up after 30 seconds.
  range.StopAllRoutines();
  combat.firing.CancelPendingWeaponShots();
  combat.firing.ResetWeaponRuntimeState();
  RunUntilShots(1);
  EXPECT_EQ(shots, 1) << "the stopped shot must not come back with the next";
}

TEST_F(FiringTest, AListenerThatThrowsDoesNotJamTheGuns) {
  Equip(LeftHandSlot, Single);
  Equip(RightHandSlot, Explosive);
  AddEnemy(3, 8);
  Subscription faulty = state.Events.FireFeedback.Subscribe([] { throw std::runtime_error("faulty"); });
  RunFor(0.3);
  // One error for each gun: the exception ends up in the log and neither gun is stopped by the
  // other's.
  EXPECT_EQ(log.TakeErrors().size(), 2u);

  faulty.Cancel();
  RunUntilShots(3);
}

TEST_F(FiringTest, AWeaponMayBeSwappedAwayAndForgottenInMidAim) {
  Equip(LeftHandSlot, Shotgun);
  const EnemyActor& enemy = AddEnemy(6, 8);
  Step();
  // Drops the weapon records while a shot is still aiming, so that shot can no longer rely on the
  // weapon it began with.
  state.Progress().Weapons = {};
  const WeaponDefinition& next = Equip(LeftHandSlot, Single, WeaponGrade::C);
  RunFor(1);

  // The interrupted shot may have hurt the enemy already, so only the difference from here on is
  // compared with the new gun.
  const double before = DamageTaken(enemy);
  RunUntilShots(shots + 1);
  EXPECT_NEAR(DamageTaken(enemy) - before, next.Damage, 0.01);
}

TEST_F(FiringTest, ASteadyFireAllocatesNothingOnceWarm) {
  // Damage numbers are the battle view's business; without it a shot is only the session's and the world's.
  range.GetNode().Get<SoftLaunchBattleView>()->Destroy();
  for (const WeaponKind kind : EnumValues<WeaponKind>) {
    state.Enemies->clear();
    for (const int slot : {LeftHandSlot, RightHandSlot, DroneSlot}) Equip(slot, kind);
    for (const double x : {0.0, 1.2, -1.2, 2.4}) AddEnemy(x, 8);
    // Long enough for the pools of rounds, flashes and casings to hold all that one volley leaves behind.
    RunFor(8);

    const int before = shots;
    EXPECT_EQ(CountAllocations([&] { RunFor(2); }), 0) << NameOf(kind);
    // Guards the check above, since a count of zero would prove nothing if no gun had fired.
    EXPECT_GE(shots - before, 3) << NameOf(kind);
  }
}

TEST_F(FiringTest, DamageMultipliesWeaponHeroUpgradesBuffAndCriticalHit) {
  PlayerProgress& progress = state.Progress();
  const HeroDefinition& hero = SoftLaunchContent::GetHero(1);
  const WeaponDefinition& gun = SoftLaunchContent::GetWeapon(hero.FavoredWeaponId);
  progress.SelectedSkin = hero.Id;
  progress.HeroLevels[hero.Id] = 3;
  progress.AttackLevel = 20;
  progress.PermanentAttackLevel = 5;
  progress.PermanentBuffsUnlocked = true;
  // Everything but the critical hit, multiplied together. Percentages become factors, so a bonus
  // of 10 gives 1.1, and the closing 3 is the permanent buff.
  const double plain = gun.DamageAtLevel(2) * (1 + hero.DamageBonusAtLevel(3) / 100) *
                       (1 + hero.FavoredDamagePercent / 100) * GetUpgradeMultiplier(progress, UpgradeKind::Attack) * 3;

  for (int species = 0; species < PlayerProgress::FishSpeciesCount; ++species) {
    progress.FishInventory.push_back({species + 1, species});
  }
  constexpr int Rolls = 2000;
  int criticals = 0;
  for (int i = 0; i < Rolls; ++i) {
    const ShotDamage damage = RollShotDamage(progress, gun, 2);
    criticals += damage.critical;
    const double expected = plain * (damage.critical ? AquariumCriticalDamageMultiplier(progress) : 1);
    // Comparing with twice the expected value makes the tolerance relative: 0.5 give or take 1e-5
    // allows an error of 2e-5 of the damage, whatever its size.
    ASSERT_NEAR(damage.amount.RatioTo(InfiniteNumber::FromDouble(2 * expected)), 0.5, 1e-5);
  }
  EXPECT_GT(criticals, 0);
  // The margin is 80 of 2000 rolls. The standard deviation is at most about 22, so chance alone
  // rarely leaves it.
  EXPECT_NEAR(criticals, Rolls * AquariumCriticalChance(progress), Rolls * 0.04);
}

}  // namespace
}  // namespace cindervale::session
