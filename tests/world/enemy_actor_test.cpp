/*
 * Steps a simulated clock to drive enemies through walking in, lunging, being hit and dying, then
 * checks positions, sounds and the reports their owner receives. Spawn places an enemy,
 * CreepTowardPlayer moves it and tells it where the player stands, and Step or RunFor lets time
 * pass. Impacts, kills and recorded sounds add up over a whole test, so later expectations build
 * on earlier ones unless the record is cleared. Many checks bracket a moment between two steps, so
 * the step lengths matter as much as their order.
 */
#include "engine/core/time.h"
#include "engine/render/renderer.h"
#include "support/battle_fixture.h"
#include "world/enemies/enemy_death_burst.h"

namespace cindervale::test {
namespace {

using namespace world;
using testing::IsEmpty;
using testing::SizeIs;

class EnemyActorTest : public BattleTest {
 protected:
  EnemyActor& SpawnLunging() {
    EnemyActor& enemy = Spawn({.at = {0, 0, 6.5}});
    enemy.CreepTowardPlayer(FrameSeconds, 0);
    StepUntilLunge(enemy);
    return enemy;
  }

  // Returns the game seconds waited. The cap of 10 seconds turns a lunge that never comes into a
  // failed time range instead of an endless loop.
  double StepUntilLunge(const EnemyActor& enemy) {
    const double start = Time::Now();
    while (!enemy.IsCloseAttacking() && Time::Now() - start < 10) Step();
    return Time::Now() - start;
  }
};

TEST_F(EnemyActorTest, WalksInFastAndSlowsToACreep) {
  // The base pace is 4.5: a boss walks at 0.7 of it, 3.15, and a walkInScale of 1.5 gives 6.75.
  // Close in it sinks to 0.4, and 2.45 at 15.5 is halfway between the two.
  const struct {
    EnemySetup setup;
    double pace;
  } cases[] = {{{.at = {0, 0, 30}}, 4.5},
               {{.at = {0, 0, 15.5}}, 2.45},
               {{.at = {0, 0, 11}}, 0.4},
               {{.at = {0, 0, 15}, .walkInScale = 1.5}, 6.75},
               {{.at = {0, 0, 30}, .boss = true}, 3.15}};
  for (const auto& [setup, pace] : cases) {
    EnemyActor& enemy = Spawn(setup);
    enemy.CreepTowardPlayer(0.01, 0);
    EXPECT_NEAR((setup.at.z - enemy.GroundPoint().z) / 0.01, pace, 1e-6) << setup.at.z;
  }
}

TEST_F(EnemyActorTest, StopsAtItsRankAndThreatensOnlyFromTheFront) {
  // So far down the road a float moves in steps of 0.0625, so the tight tolerances below hold only
  // if positions stay in double precision and distances are taken from the player.
  constexpr double Player = 1e6;
  EnemyActor& enemy = Spawn({.at = {2, 0, Player + 30}});
  enemy.CreepTowardPlayer(100, Player, 7.9);
  // The second long call must leave an enemy that has reached its rank where it is.
  enemy.CreepTowardPlayer(100, Player, 7.9);
  enemy.ApplyAuthoredSurfacePose(0.5);
  // It walks 30 - 7.9 = 22.1 units and drifts inward by 0.7 for every 30, so x ends near 2 - 0.516
  // = 1.484.
  EXPECT_THAT(enemy.GetNode().Position(), IsAt(Vec3(2 - 22.1 * 0.7 / 30, 0.5, Player + 7.9)));
  EXPECT_FALSE(enemy.IsCloseAttackThreat());

  enemy.CreepTowardPlayer(100, Player);
  EXPECT_NEAR(enemy.GroundPoint().z, Player + 6.5, 1e-6);
  EXPECT_TRUE(enemy.IsCloseAttackThreat());
}

TEST_F(EnemyActorTest, EachLungeLandsOnceHoweverTheFramesFall) {
  EnemyActor& enemy = SpawnLunging();
  EXPECT_THAT(Time::Now(), testing::AllOf(testing::Ge(0.3), testing::Le(0.77)));
  // The blow lands between 0.08 and 0.115 seconds into the lunge. The aim point travels with the
  // body while the ground point stays at its rank.
  RunFor(0.08);
  EXPECT_EQ(impacts, 0);
  RunFor(0.035);
  EXPECT_EQ(impacts, 1);
  EXPECT_LT(enemy.AimPoint().z, 4.8);
  EXPECT_EQ(enemy.GroundPoint().z, 6.5);
  RunFor(0.3);

  EXPECT_THAT(StepUntilLunge(enemy), testing::AllOf(testing::Ge(2.3), testing::Le(4.12)));
  // Two coarse frames skip past the moment of impact, and the count must still rise by exactly
  // one.
  Step(0.25);
  Step(0.25);
  EXPECT_FALSE(enemy.IsCloseAttacking());
  EXPECT_EQ(impacts, 2);
  EXPECT_EQ(TimesHeard(Sfx::EnemyLunge), 2);
}

TEST_F(EnemyActorTest, AKillingHitCancelsTheLungeAndIsReportedOnceAfterTheFlash) {
  // A handle rather than a reference, because the last checks ask whether the enemy is gone.
  const Handle<EnemyActor> enemy = SpawnLunging();
  enemy->TakeDamage(100.0f, false);
  EXPECT_FALSE(enemy->CanBeTargeted());
  EXPECT_FALSE(enemy->IsCloseAttackThreat());
  Step(0.14);
  // A second hit during the flash must neither delay the report, due between 0.14 and 0.151
  // seconds after the first, nor cause another.
  enemy->TakeDamage(100.0f, false);
  EXPECT_EQ(kills, 0);
  Step(0.011);
  EXPECT_EQ(kills, 1);
  EXPECT_THAT(NodesNamed("Chunk"), SizeIs(7));
  EXPECT_THAT(NodesNamed("WorldHealthBar_"), IsEmpty());

  Step(0.1);
  const Vec3 scale = NodeNamed("EnemySpriteBillboard").LocalScale();
  // Dividing by z removes the scale common to the three axes and leaves only the squash.
  EXPECT_THAT(scale / scale.z, IsAt(Vec3(1.32, 0.48, 1)));
  Step(0.29);
  EXPECT_LT(NodeNamed("EnemySpriteBillboard").GetInChildren<Renderer>()->Properties().GetColor("_InstanceColor").a,
            0.01);
  Step(0.02);
  EXPECT_FALSE(enemy);
  EXPECT_THAT(NodesNamed("WorldHealthBar_", Search::IncludeInactive), IsEmpty());
  EXPECT_EQ(kills, 1);
  EXPECT_EQ(impacts, 0);
}

TEST_F(EnemyActorTest, ItsOwnerMayClearItFromEitherReport) {
  struct Clearer : EnemyOwner {
    void OnEnemyAttackImpact(EnemyActor& enemy) override { OnEnemyKilled(enemy); }
    void OnEnemyKilled(EnemyActor& enemy) override {
      enemy.GetNode().SetActive(false);
      enemy.GetNode().Destroy();
    }
  } clearer;

  // A hit of 0 leaves the enemy alive to strike, so the impact report clears it; a hit of 1 kills
  // it, so the kill report does.
  for (const float damage : {0.0f, 1.0f}) {
    const Handle<EnemyActor> enemy = Node::Create("Enemy").Add<EnemyActor>();
    enemy->Initialize(&clearer, Surroundings(), {}, -5.0f, 0, false);
    EXPECT_EQ(enemy->Reward(), 1);
    enemy->CreepTowardPlayer(FrameSeconds, -6);
    enemy->TakeDamage(damage, false);
    RunFor(1);
    EXPECT_FALSE(enemy);
  }
}

TEST_F(EnemyActorTest, AHitFlashesAndKnocksItBackEvenWithoutDamage) {
  EnemyActor& enemy = Spawn({});
  const auto flash = [&] { return enemy.GetNode().GetInChildren<Renderer>()->Properties().GetFloat("_FlashAmount"); };
  const auto push = [&] { return enemy.VisibleFootPoint().z - 10; };

  enemy.TakeDamage(-3.0f, true);
  EXPECT_EQ(enemy.HealthFraction(), 1);
  EXPECT_EQ(TimesHeard(Sfx::EnemyCrit), 1);
  EXPECT_EQ(flash(), 1);
  // This hit pushes only 0.22 of the full 0.52, while the later hit of 1 pushes the whole way.
  EXPECT_NEAR(push(), 0.22 * 0.52, 1e-6);

  Step(0.06);
  enemy.TakeDamage(1.0f, false);
  EXPECT_NEAR(push(), 0.52, 1e-6);
  Step(0.0975);
  EXPECT_NEAR(flash(), 0.5, 1e-6);

  Time::SetScale(0);
  RunFor(1);
  EXPECT_NEAR(flash(), 0.5, 1e-6);
  Time::SetScale(1);
  Step(0.16);
  EXPECT_EQ(flash(), 0);
  EXPECT_EQ(push(), 0);
}

TEST_F(EnemyActorTest, ABossWarnsOnlyAsItSurvivesFallingBelowAThird) {
  // A third of 100 is about 33.3. Going from 35 to 29 crosses it, 29 to 20 starts below it, 35 to
  // 0 is death, and 50 to 40 stays above.
  const struct {
    double healthLeft;
    float damage;
    int warnings;
  } cases[] = {{35, 6, 1}, {29, 9, 0}, {35, 35, 0}, {50, 10, 0}};
  for (const auto& [healthLeft, damage, warnings] : cases) {
    EnemyActor& boss = Spawn({.boss = true});
    boss.TakeDamage(static_cast<float>(100 - healthLeft), false);
    Step(2);
    // The hit that sets up the case may itself cross the third, as 100 to 29 does, so its sounds
    // must not be counted.
    audio.oneShots.clear();
    boss.TakeDamage(damage, false);
    EXPECT_EQ(TimesHeard(Sfx::BossLowHealth), warnings) << healthLeft << " - " << damage;
  }
}

TEST_F(EnemyActorTest, DeathBurstsShrinkAwayAndAreReusedEvenWhenDamaged) {
  EnemyDeathBurst::Spawn({0, 1, 9}, Color::White, true, Random::Source());
  ASSERT_THAT(NodesNamed("Chunk"), SizeIs(12));
  const Node& chunk = *NodesNamed("Chunk")[1];
  const double restScale = chunk.LocalScale().x;
  // One chunk is lost while the burst is in use. The next burst shows 7, yet 12 exist in total:
  // the survivors were kept and the lost one was replaced.
  NodeNamed("Chunk").Destroy();
  Step(0.275);
  EXPECT_NEAR(chunk.LocalScale().x / restScale, 0.325, 1e-6);
  RunFor(0.35);
  EXPECT_THAT(NodesNamed("Chunk"), IsEmpty());

  EnemyDeathBurst::Spawn({0, 1, 9}, Color::White, false, Random::Source());
  EXPECT_THAT(NodesNamed("Chunk"), SizeIs(7));
  EXPECT_THAT(NodesNamed("Chunk", Search::IncludeInactive), SizeIs(12));
}

}  // namespace
}  // namespace cindervale::test
