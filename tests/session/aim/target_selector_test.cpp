/*
 * Checks which enemies automatic aim considers and in what order it ranks them. Enemies are placed
 * by sideways offset and depth, and the ranking is read from combat.targets, which works from the
 * enemy list, the camera's view, the round's state and the committed lock. Placements lie close to
 * either side of a limit, so moving one by a few tenths can change what its test proves.
 */
#include "session/combat_fixture.h"

namespace cindervale::session {
namespace {

using ::testing::ElementsAre;

class TargetSelectorTest : public CombatTest {
 protected:
  // Also checks on every use that the call for the single best target agrees with the head of the
  // full list, or gives null when the list is empty.
  std::vector<EnemyActor*> ThreatOrder() const {
    std::vector<EnemyActor*> order;
    for (const auto& enemy : combat.targets.GetAutomaticTargetsByThreat()) order.push_back(enemy.Get());
    EXPECT_EQ(combat.targets.ResolveAutomaticThreatOrder(), order.empty() ? nullptr : order.front());
    return order;
  }
};

TEST_F(TargetSelectorTest, TheWindowIncludesBothEndsAndLeavesOutTheDying) {
  AddEnemy(0, -0.51);
  AddEnemy(0, 11.76);
  Kill(AddEnemy(0, 5));
  EXPECT_FALSE(combat.targets.HasEnemyInRange());

  EnemyActor* farthest = &AddEnemy(0, 11.75);
  EnemyActor* nearest = &AddEnemy(0, -0.5);
  EXPECT_TRUE(combat.targets.HasEnemyInRange());
  const auto inRange = combat.targets.GetEnemiesInRange();
  // The range list keeps the order in which enemies were added; it isn't sorted by distance.
  EXPECT_THAT(std::vector(inRange.begin(), inRange.end()), ElementsAre(farthest, nearest));
}

TEST_F(TargetSelectorTest, TheFrontRowInViewComesFirstByCentreAndTheRestByDepth) {
  EnemyActor* straightButDeeper = &AddEnemy(0, 8.8);
  EnemyActor* front = &AddEnemy(1, 8);
  EnemyActor* nearerButOutOfView = &AddEnemy(-4, 7);
  EnemyActor* central = &AddEnemy(-0.5, 8.7);

  // The row starts at the nearest enemy in view, at depth 8, and takes in 8.7 but not 8.8. Within
  // it, an offset of 0.5 beats 1. The others follow by depth, 7 before 8.8, whatever their offset.
  EXPECT_THAT(ThreatOrder(), ElementsAre(central, front, nearerButOutOfView, straightButDeeper));
}

TEST_F(TargetSelectorTest, WithNobodyInViewEveryoneIsConsideredAndTwinsGoByAge) {
  EnemyActor* deeper = &AddEnemy(4, 10);
  EnemyActor* older = &AddEnemy(5, 8);
  EnemyActor* younger = &AddEnemy(-5, 8);
  // The twins have equal depth and equal offset, and reversing the list puts the younger first, so
  // the result can come only from age and not from list position.
  std::ranges::reverse(*state.Enemies);

  EXPECT_THAT(ThreatOrder(), ElementsAre(older, younger, deeper));
}

TEST_F(TargetSelectorTest, AnAttackerNearTheViewOutranksTheFrontRowButNotTheLock) {
  EnemyActor& front = AddEnemy(0, 5);
  Provoke(AddEnemy(-4, 6.5));
  EXPECT_EQ(ThreatOrder().front(), &front) << "an attacker far to the side must wait";

  EnemyActor& attacker = AddEnemy(1.9, 6.5);
  Provoke(attacker);
  EXPECT_EQ(ThreatOrder().front(), &attacker);

  // The lock is farther away and farther to the side than the attacker, and still goes first until
  // it dies.
  EnemyActor& locked = AddEnemy(5, 11);
  combat.shared.lock.committedTarget = locked;
  EXPECT_EQ(ThreatOrder().front(), &locked);
  EXPECT_EQ(combat.targets.TryGetCurrentAimPoint()->targetId, locked.Id());

  Kill(locked);
  EXPECT_EQ(combat.targets.TryGetCurrentAimPoint()->targetId, attacker.Id());
}

TEST_F(TargetSelectorTest, TheThreatOrderAllocatesNothingOnceWarm) {
  for (int i = 0; i < 12; ++i) AddEnemy(i % 2 == 0 ? i * 0.4 : -i * 0.4, 5 + i * 0.5);
  Provoke(AddEnemy(1, 6.5));
  TargetList ordered;
  // Warms up both the caller's list and the selector's own, so that the counted calls find their
  // storage large enough.
  combat.targets.FillAutomaticTargetsByThreat(ordered);

  // The crowd moves between the calls, and the lock comes and goes, so the lists are refilled in another order.
  const int allocations = CountAllocations([&] {
    for (int frame = 0; frame < 30; ++frame) {
      for (const auto& enemy : *state.Enemies) enemy->CreepTowardPlayer(FrameSeconds, 0);
      // Locks one of the first twelve enemies in every third frame and nobody in the others; the
      // thirteenth is the attacker.
      combat.shared.lock.committedTarget = frame % 3 == 0 ? state.Enemies->at(frame % 12) : nullptr;
      combat.targets.FillAutomaticTargetsByThreat(ordered);
      combat.targets.ResolveAutomaticThreatOrder();
      combat.targets.TryGetCurrentAimPoint();
    }
  });
  EXPECT_EQ(allocations, 0);
  EXPECT_EQ(ordered.size(), 13u);
}

TEST_F(TargetSelectorTest, OnTheApproachTheCrosshairPreviewsTheVisibleHeadOfTheWave) {
  state.Round.WaveEngaged = false;
  AddEnemy(0, 61);
  EXPECT_FALSE(combat.targets.TryGetCurrentAimPoint());

  AddEnemy(0, 31);
  AddEnemy(-3, 30);
  // The head of the wave is at depth 30 and its row takes in 30.5 but not 31, so this enemy wins
  // over the straighter one at 31.
  const EnemyActor& straightest = AddEnemy(1.5, 30.5);
  EXPECT_EQ(combat.targets.TryGetCurrentAimPoint()->targetId, straightest.Id());

  AddEnemy(40, 20);
  EXPECT_FALSE(combat.targets.TryGetCurrentAimPoint()) << "the head of the wave is off screen";
}

}  // namespace
}  // namespace cindervale::session
