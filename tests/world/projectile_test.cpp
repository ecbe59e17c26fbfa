/*
 * Launches bullets and grenades over simulated time and checks how long they fly, whom they hurt,
 * how they are pooled and how they are drawn. A round launched with a payload deals damage to the
 * enemies in it; one launched without is for show. The tests that repeat with an empty catalogue
 * cover the built-in shapes, which take another path than modelled art but must hit alike. Pool
 * and batch tests rely on a plain shot lasting 0.2 s, so the order of shots and steps decides
 * which rounds are in the air.
 */
#include "engine/core/time.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "support/battle_fixture.h"
#include "world/projectiles/world_bullet_projectile.h"

namespace cindervale::test {
namespace {

using namespace world;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Payload = WorldBulletProjectile::DamagePayload;

class ProjectileTest : public BattleTest {
 protected:
  Payload Damaging(double explosionRadius = 0) const {
    return {.Damage = InfiniteNumber::FromDouble(10),
            .ContactRadius = 1,
            .ExplosionRadius = explosionRadius,
            .Enemies = enemies,
            .Audio = GameAudio::Service()};
  }

  // Gives the health each enemy has lost in tenths, in list order. One hit of 10 on a default
  // enemy reads 1, a dead enemy reads 10, and the entry of a destroyed one reads -1.
  std::vector<int> HitsTaken() const {
    std::vector<int> hits;
    for (const auto& enemy : *enemies) hits.push_back(enemy ? std::lround((1 - enemy->HealthFraction()) * 10) : -1);
    return hits;
  }

  /// Without their impacts, whose names begin alike.
  static std::vector<Node*> Rounds(Search search = Search::ActiveOnly) {
    std::vector<Node*> rounds = NodesNamed("3D_Bullet", search);
    std::erase_if(rounds, [](const Node* node) { return node->Name() != "3D_Bullet"; });
    return rounds;
  }

  // Ten units at a speed of 50 take 0.2 s, so a wait of 0.3 s returns these rounds to the pool.
  static void Shoot(int count = 1, WeaponGrade grade = WeaponGrade::D) {
    while (count-- > 0) WorldBulletProjectile::Launch({0, 1, 0}, {0, 1, 10}, WeaponKind::Single, 50, grade);
  }
};

TEST_F(ProjectileTest, FlightTimeFollowsThePathWithinLimits) {
  const struct {
    double distance, speed;
    bool damaging;
    double seconds;
  } cases[] = {{100, 10, false, 0.72}, {20, 10, true, 2}, {0, 10, true, 0.08}, {0.5, -3, true, 0.5}};
  // The four cases are the limits. For show, 100 units at 10 are cut from 10 s to 0.72 s, while a
  // damaging round keeps its full 2 s. No distance still takes 0.08 s, and a speed of -3 counts as
  // 1, so half a unit takes 0.5 s.
  for (const auto& [distance, speed, damaging, seconds] : cases) {
    WorldBulletProjectile::Launch({0, 0, 0}, {0, 0, distance}, WeaponKind::Single, speed,
                                  damaging ? std::optional(Damaging()) : std::nullopt);
    const double start = Time::Now();
    while (!Rounds().empty()) Step(0.005);
    // The loop notices the end up to one step of 0.005 s late, which the tolerance has to cover.
    EXPECT_NEAR(Time::Now() - start, seconds, 0.006);
  }
}

TEST_F(ProjectileTest, ARoundKeepsItsSpeedRoundABendAndIsDrawnOnTheBentRoad) {
  BendRoad(0.01, 10);
  WorldBulletProjectile::LaunchVia({0, 1, 0}, {0, 1, 10}, {30, 1, 10}, WeaponKind::Piercing, 50, Damaging());
  Step(0.3);
  // In 0.3 s the round covers 15 units: 10 to the corner and 5 beyond it. It flies at height 1 but
  // is drawn at 0, where the bent road lies at that depth.
  EXPECT_THAT(Rounds().at(0)->Position(), IsAt(Vec3(5, 0, 10)));
  EXPECT_THAT(Rounds().at(0)->LocalScale(), IsAt(Vec3(WorldArt::Catalog()->ProjectilePrefabs[2].WorldSize)));
  Step(0.1);
  EXPECT_THAT(Rounds().at(0)->Forward(), IsAt(AxisRight));
}

TEST_F(ProjectileTest, APiercingRoundHurtsEachEnemyOnItsPathOnceAtAnySpeed) {
  for (const bool withArt : {true, false}) {
    if (!withArt) UseCatalog("");
    for (const double speed : {8.0, 1000.0}) {
      enemies->clear();
      for (const Vec3& at : {Vec3(0, 0, 3), Vec3(0, 0, 7), Vec3(3, 0, 5), Vec3(0, 0, 5)}) Spawn({.at = at});
      WorldBulletProjectile::Launch({0, 0.8, 0}, {0, 0.8, 10}, WeaponKind::Piercing, speed, Damaging());
      enemies->back()->GetNode().Destroy();
      // No time passes here, so the round has not moved when one enemy is gone and another joins
      // the list at 9. It must skip the first and still hit the second, which shows that it reads
      // the list as it flies.
      Step(0);
      Spawn({.at = {0, 0, 9}});
      // The slow round needs 10 / 8 = 1.25 s. The third enemy stands 3 units aside, beyond the
      // contact radius of 1, and stays unhurt.
      RunFor(1.3);
      EXPECT_THAT(HitsTaken(), ElementsAre(1, 1, 0, -1, 1)) << speed << withArt;
    }
  }
}

TEST_F(ProjectileTest, AnExplosiveRoundBurstsOnTheFirstEnemyAndReachesAsFarAsItsBlast) {
  for (const bool withArt : {true, false}) {
    if (!withArt) UseCatalog("");
    enemies->clear();
    audio.oneShots.clear();
    for (const double z : {20.0, 10.2, 10.0, 10.0, 12.5, 13.6}) Spawn({.at = {z == 10.2 ? 2 : 0, 0, z}});
    // This enemy is dead but still listed, right in the path at depth 4. The round must fly on
    // through it and burst at 10.
    Spawn({.at = {0, 0, 4}, .health = 1}).TakeDamage(1.0f, false);

    WorldBulletProjectile::Launch({0, 0.5, 0}, {0, 0.5, 20}, WeaponKind::Explosive, 1000, Damaging(4));
    RunFor(0.06);
    // The blast centres on the enemy at 10. Those 2 units aside and 2.5 behind are hurt, while the
    // one 3.6 behind is not, although 4 was passed as the radius.
    EXPECT_THAT(HitsTaken(), ElementsAre(0, 1, 1, 1, 1, 0, 10)) << withArt;
    EXPECT_THAT(NodeNamed("3D_ExplosionImpact").Position(), IsAt(Vec3(0, 0, 10)));
    EXPECT_THAT(NodesNamed("3D_GrenadeRound"), IsEmpty());
    EXPECT_EQ(TimesHeard(Sfx::Explosion), 1);
    // Lets the impact end, so that in the second pass NodeNamed finds the new one.
    RunFor(1);
  }
}

TEST_F(ProjectileTest, AnExplosiveRoundThatMissesBurstsAtItsEndAndOutlivesItsEnemies) {
  UseCatalog("");
  Payload payload = Damaging(20);
  payload.HasImpactGroundPoint = true;
  payload.ImpactGroundPoint = {1, 0, 9};
  const EnemyActor& bystander = Spawn({.at = {9, 0, 10}});
  WorldBulletProjectile::Launch({0, 1, 0}, {0, 1, 10}, WeaponKind::Explosive, 50, std::move(payload));
  // The test gives up its hold on the list, so the payload inside the round is what keeps it alive
  // until the burst. Afterwards the round must let go of it, or a pooled round would hold on to
  // old enemies.
  const std::weak_ptr<EnemyList> list = std::exchange(enemies, nullptr);

  Step(0.1);
  // Halfway along, the grenade is 0.42 above the straight line between its ends: it is lobbed. The
  // burst comes at the ground point of the payload, not at the end of the path.
  EXPECT_THAT(NodeNamed("3D_GrenadeRound").Position(), IsAt(Vec3(0, 1.42, 5)));
  Step(0.11);
  EXPECT_LT(bystander.HealthFraction(), 1);
  EXPECT_THAT(NodeNamed("3D_ExplosionImpact").Position(), IsAt(Vec3(1, 0, 9)));
  EXPECT_THAT(NodeNamed("3D_ExplosionImpact").LocalScale(), IsAt(Vec3(1.612)));
  EXPECT_TRUE(list.expired());
}

TEST_F(ProjectileTest, ThePoolIsCappedAndSkipsRoundsThatWereDestroyed) {
  Shoot(70);
  EXPECT_THAT(Rounds(), SizeIs(70));
  RunFor(0.3);
  const std::vector<Node*> idle = Rounds(Search::IncludeInactive);
  ASSERT_THAT(idle, SizeIs(64));

  for (int i = 0; i < 30; ++i) idle[i]->Destroy();
  Step();
  // The first 30 have been cleared away by a step, but these 30 are destroyed right before the
  // shots. Four idle rounds are left, so five shots reuse four and make one.
  for (int i = 30; i < 60; ++i) idle[i]->Destroy();
  Shoot(5);
  Step();
  EXPECT_THAT(Rounds(), SizeIs(5));
  EXPECT_THAT(Rounds(Search::IncludeInactive), SizeIs(5));
}

TEST_F(ProjectileTest, RoundsOfAnOldCatalogueAreNeverReused) {
  Shoot();
  RunFor(0.3);
  Shoot();
  UseCatalog(R"("ProjectilePrefabs": [{"WorldSize": 2, "ThicknessRatio": 0}])");
  Shoot();
  // The old round, still flying when the catalogue changed, must be dropped when it lands, while
  // the new one goes to the pool. Two more shots then reuse that one and add one, which leaves two
  // nodes.
  RunFor(0.3);
  Shoot(2);
  Step();
  ASSERT_THAT(Rounds(Search::IncludeInactive), SizeIs(2));
  // A ThicknessRatio of 0 is drawn as 0.42, so a round 2 long is 2 * 0.42 = 0.84 thick.
  for (const Node* round : Rounds()) EXPECT_THAT(round->LocalScale(), IsAt(Vec3(0.84, 0.84, 2)));
}

TEST_F(ProjectileTest, BuiltInRoundsAreBatchedUntilOneCannotBe) {
  const auto selfDrawn = [] {
    return std::ranges::count_if(Rounds(), [](const Node* node) { return node->Get<MeshRenderer>()->IsEnabled(); });
  };
  UseCatalog("");
  Shoot(1200);
  Shoot(1, WeaponGrade::S);
  Step();
  EXPECT_THAT(WorldBulletProjectile::LastBatchPass(), testing::FieldsAre(1201, 4));
  EXPECT_EQ(selfDrawn(), 0);

  // Without the batch renderer the rounds in the air switch to drawing themselves. New shots bring
  // up a new one, which takes just the two new rounds.
  NodeNamed("World Bullet Batch Renderer").Destroy();
  Step();
  EXPECT_EQ(selfDrawn(), 1201);
  Shoot(2);
  Step();
  EXPECT_THAT(WorldBulletProjectile::LastBatchPass(), testing::FieldsAre(2, 1));

  // One round without a material ends batching for all: 1201 + 2 + 1 = 1204 draw themselves, with
  // a single warning. Later shots stay unbatched until the registry is reset.
  Rounds().back()->Get<MeshRenderer>()->SetMaterial(nullptr);
  Step();
  Shoot();
  Step();
  EXPECT_EQ(selfDrawn(), 1204);
  EXPECT_THAT(
      log.Take(LogLevel::Warning),
      ElementsAre("WorldBulletProjectile: batched rendering disabled; a shared fallback material is unavailable."));

  WorldBulletProjectile::ResetBatchRegistry();
  Shoot();
  Step();
  EXPECT_THAT(WorldBulletProjectile::LastBatchPass(), testing::FieldsAre(1, 1));
}

}  // namespace
}  // namespace cindervale::test
