/*
 * Plays fingers and the mouse against the firing range and checks where the guns aim and whom they
 * hit. Presses go in as screen positions through InputFeed and take effect in the next frame, when
 * the aim is brought up to date and the guns may fire. Tests therefore step after feeding input,
 * then ask combat.manualAim for a slot's point and enemy. Positions are in metres of ground before
 * the player, with z as depth.
 */
#include "engine/canvas/canvas.h"
#include "engine/canvas/event_router.h"
#include "engine/canvas/image.h"
#include "session/combat_fixture.h"

namespace cindervale::session {
namespace {

using enum WeaponKind;

class ManualAimTest : public CombatTest {
 protected:
  static constexpr Vec3 LeftGround{-2, 0, 8};
  static constexpr Vec3 RightGround{2, 0, 8};
  static constexpr Vec3 MiddleGround{0, 0, 10};

  // Feeds the screen position under which the camera sees the world point, then runs one frame,
  // without which the press would not yet have been read.
  void Press(int pointerId, const Vec3& point) {
    InputFeed::Press(pointerId, ScreenPointOf(point));
    Step();
  }
  void Release(int pointerId) {
    InputFeed::Release(pointerId, {});
    Step();
  }
  // False for a slot without a manual aim as well as for one that aims elsewhere; the tolerance
  // covers the way through screen coordinates and back.
  bool AimsAt(int slot, const Vec3& point) const {
    const auto target = combat.manualAim.TryGetManualAim(slot);
    return target && Length(target->point - point) < 0.02;
  }
};

TEST_F(ManualAimTest, OneFingerAimsEveryGunAndMoreShareThemOut) {
  Press(7, RightGround);
  for (int slot = 0; slot < WeaponSlotCount; ++slot) EXPECT_TRUE(AimsAt(slot, RightGround)) << "slot " << slot;

  // The second finger takes the left gun because it lies to the left, not because of when it came
  // down; the first keeps the right gun and the drone until a third finger takes the drone over.
  Press(8, LeftGround);
  EXPECT_TRUE(AimsAt(LeftHandSlot, LeftGround));
  EXPECT_TRUE(AimsAt(RightHandSlot, RightGround));
  EXPECT_TRUE(AimsAt(DroneSlot, RightGround));

  Press(9, MiddleGround);
  EXPECT_TRUE(AimsAt(DroneSlot, MiddleGround));
  const CurrentAim aim = *combat.targets.TryGetCurrentAimPoint();
  EXPECT_EQ(aim.targetId, CurrentAim::ManualTargetId);
  // The shared aim point lies midway between the two hands' points, at (0, 0, 8). The drone's
  // finger doesn't count: with it the mean depth would be about 8.7.
  EXPECT_LT(Length(aim.worldPoint - (LeftGround + RightGround) * 0.5), 0.02);
}

TEST_F(ManualAimTest, ATapFiresOnceWhenTheGunIsReadyEvenAfterTheFingerHasGone) {
  const WeaponDefinition& gun = Equip(LeftHandSlot, Single);
  const EnemyActor& locked = AddEnemy(0, 7);
  const EnemyActor& tapped = AddEnemy(2.5, 10);
  RunUntilShots(1);

  Press(Pointer::MouseId, tapped.AimPoint());
  Release(Pointer::MouseId);
  // Proves that finger and mouse were already up while the gun was still reloading, so the next
  // shot must come from the remembered tap.
  ASSERT_EQ(shots, 1);
  EXPECT_FALSE(combat.manualAim.HasManualAimForSlot(RightHandSlot)) << "an empty slot has no shot to wait for";
  RunUntilShots(2);
  EXPECT_NEAR(DamageTaken(tapped), gun.Damage, 0.01);

  Step();
  EXPECT_FALSE(combat.manualAim.HasManualAim());
  EXPECT_TRUE(combat.manualAim.TryGetManualAimScreenPosition()) << "the crosshair lingers";
  RunUntilShots(3);
  EXPECT_FALSE(combat.manualAim.TryGetManualAimScreenPosition());
  // Shots one and three went to the locked enemy and shot two to the tapped one, so automatic aim
  // took over again after the tap was spent.
  EXPECT_NEAR(DamageTaken(locked), 2 * gun.Damage, 0.01);
}

TEST_F(ManualAimTest, OnBareGroundAPistolMissesButAShotgunFindsTheNearest) {
  Equip(LeftHandSlot, Single);
  const WeaponDefinition& shotgun = Equip(RightHandSlot, Shotgun);
  // Seen from the pressed point they stand 4, 2 and 3 metres out on the far side, deliberately not
  // in order of distance. The shotgun strikes the two nearest, and their damage equals the
  // shotgun's alone, so the pistol hit neither.
  const std::array enemies{&AddEnemy(4, 9), &AddEnemy(2, 9), &AddEnemy(3, 9)};

  Press(0, LeftGround);
  EXPECT_EQ(shots, 2);
  EXPECT_LT(AimError(LeftHandSlot, LeftGround), 3);
  EXPECT_EQ(DamageTaken(*enemies[0]), 0);
  EXPECT_NEAR(DamageTaken(*enemies[1]), shotgun.Damage, 0.01);
  EXPECT_NEAR(DamageTaken(*enemies[2]), shotgun.Damage, 0.01);
}

TEST_F(ManualAimTest, AFingerSnapsToTheNearerBodyWithinAFingertip) {
  const EnemyActor& behind = AddEnemy(0, 9);
  const EnemyActor& front = AddEnemy(0, 8);
  Step();
  const Rect body = front.TryGetVisualScreenBounds(state.Stage.MainCamera.Get()).value();
  const auto snappedAt = [&](const Vec2& screenPoint) {
    InputFeed::Press(0, screenPoint);
    Step();
    const EnemyActor* enemy = combat.manualAim.TryGetManualAim(LeftHandSlot)->enemy.Get();
    Release(0);
    return enemy;
  };

  // The press is on the rear enemy's own aim point, yet the body in front of it on the screen
  // wins.
  EXPECT_EQ(snappedAt(ScreenPointOf(behind.AimPoint())), &front);
  // 18 pixels beside the body still snaps and 32 no longer does, so the fingertip's margin lies
  // between them. Without a snap there is still an aim, but its enemy is null.
  EXPECT_EQ(snappedAt({body.max.x + 18, body.Center().y}), &front);
  EXPECT_EQ(snappedAt({body.max.x + 32, body.Center().y}), nullptr);
}

TEST_F(ManualAimTest, ASnappedPointFollowsItsEnemyAndStaysWhereItDies) {
  EnemyActor& enemy = AddEnemy(1, 11);
  Press(0, enemy.AimPoint());
  for (int i = 0; i < 60; ++i) enemy.CreepTowardPlayer(FrameSeconds, 0);
  Step();
  const Vec3 followed = combat.manualAim.TryGetManualAim(LeftHandSlot)->point;
  // Makes sure that the enemy has really walked; had it hardly moved from depth 11, a point that
  // stayed put would pass the next check too.
  ASSERT_LT(enemy.AimPoint().z, 10.7);
  EXPECT_NEAR(followed.z, enemy.AimPoint().z, 0.05);

  Kill(enemy);
  RunFor(2);
  EXPECT_TRUE(AimsAt(LeftHandSlot, followed));
  EXPECT_FALSE(combat.manualAim.TryGetManualAim(LeftHandSlot)->enemy);
}

TEST_F(ManualAimTest, PointsOutOfReachArePulledBackAlongTheLineOfSight) {
  for (const Vec3& far : {Vec3(3, 0, 30), Vec3(-3, 12, 30)}) {
    Press(0, far);
    // Depth 30 is cut to the reach of 11.75 by going 11.75 / 30 of the way from the eye. For (3,
    // 0, 30) that gives x = 1.175, and the point stays under the finger on the screen.
    EXPECT_TRUE(AimsAt(LeftHandSlot, Lerp(Vec3(0, PlayerHeight, 0), far, 11.75 / 30)));
    Release(0);
  }
}

TEST_F(ManualAimTest, APointerHeldThroughAWalkOrAPopupMustBeLiftedFirst) {
  // One frame of either interruption is enough to drop the aim, and the pointer that is still down
  // must not regain it. After the release, the next turn's press aims again, which the assertion
  // at its start confirms.
  for (bool* interruption : {&state.Round.IsAdvancing, &range.popupOpen}) {
    for (const int pointerId : {0, Pointer::MouseId}) {
      Press(pointerId, MiddleGround);
      ASSERT_TRUE(combat.manualAim.HasManualAim());

      *interruption = true;
      Step();
      *interruption = false;
      RunFor(0.1);
      EXPECT_FALSE(combat.manualAim.HasManualAim());
      Release(pointerId);
    }
  }
}

TEST_F(ManualAimTest, AFingerThatLandsOnTheScreenUiNeverAims) {
  Node& screen = Node::Create("Screen");
  screen.Add<EventRouter>();
  screen.Add<Canvas>();
  screen.Add<HitTester>();
  CanvasRect& button = CanvasRect::Create("Button", screen);
  button.Place({0, 0}, {0, 0}, {0, 0}, {100, 100});
  button.GetNode().Add<Image>();

  InputFeed::Press(0, {50, 50});
  Step();
  // Sliding off the button onto the battlefield doesn't help: where the finger landed decides
  // until it is lifted.
  InputFeed::Move(0, ScreenPointOf(MiddleGround));
  Step();
  EXPECT_FALSE(combat.manualAim.HasManualAim());

  Press(1, LeftGround);
  // A lone finger on the left aims the right gun as well, so the one on the button isn't counted
  // among those that share out the guns.
  EXPECT_TRUE(AimsAt(RightHandSlot, LeftGround));
}

}  // namespace
}  // namespace cindervale::session
