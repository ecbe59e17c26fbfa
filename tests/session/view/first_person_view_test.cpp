/*
 * Checks what the player sees in first person: gun models and their kick, the turning camera, the
 * reticle, and the flight of rounds and tracers. Most tests equip guns and add enemies through the
 * combat fixture, run frames, and then read poses and colours from the live nodes. Fingers are fed
 * through InputFeed and take effect in the next Step, where Step(0) runs a frame without letting
 * time pass. The yaw function, the sprite builder and the shot launcher are also called directly,
 * with no fight around them.
 */
#include <cmath>

#include "content/soft_launch_content.h"
#include "engine/io/resources.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "session/aim/engagement.h"
#include "session/combat_fixture.h"
#include "session/view/aim_reticles.h"
#include "session/view/shot_launcher.h"
#include "world/art/first_person_hand_art_rig.h"
#include "world/art/skin_palette.h"
#include "world/art/world_art.h"
#include "world/battle_view/soft_launch_battle_view.h"
#include "world/effects/world_muzzle_flash.h"

namespace cindervale::session {
namespace {

using enum WeaponKind;

class FirstPersonViewTest : public CombatTest {
 protected:
  // Searches from the weapon root anew on each call, so it follows a rig that has been rebuilt.
  // The path "." gives the root itself.
  Node* Find(std::string_view path) const { return state.Stage.Player->Find("FirstPersonWeapons")->Find(path); }
  double Yaw() const {
    const Vec3 forward = state.Stage.Player->Rotation() * AxisForward;
    // The arguments are x and then z, so straight ahead is 0 and a forward of (1, 0, 0) gives 90.
    // The result is signed, with negative angles towards negative x.
    return DeltaAngle(0, Degrees(std::atan2(forward.x, forward.z)));
  }
};

TEST_F(FirstPersonViewTest, TheShippedRigShowsEachEquippedGunInItsPlace) {
  state.Progress().SelectedSkin = 13;
  Equip(RightHandSlot, Piercing, WeaponGrade::A);
  EXPECT_FALSE(Find("Left")->IsActiveSelf());
  EXPECT_FALSE(Find("DroneMount")->IsActiveSelf());
  EXPECT_EQ(combat.rig.VisualSlotOf(LeftHandSlot), NoSlot);
  const Node* gun = Find("Right/Hand_R_Rig/Weapon_R_Position/WeaponArt_Piercing_A");
  ASSERT_TRUE(gun && gun->IsActiveInHierarchy());
  // The muzzle must belong to the model on show, or shots would appear to leave from somewhere
  // else.
  EXPECT_TRUE(combat.rig.Mounts()[2].muzzle->IsWithin(*gun));
  // Skin 13 has to wear the sleeve colour that the palette gives for 1.
  EXPECT_EQ(Find("Right")->GetInChildren<FirstPersonHandArtRig>()->SleeveRenderer()->GetMaterial()->MainColor(),
            SkinSleeveColor(1));

  Equip(DroneSlot, Shotgun);
  EXPECT_TRUE(Find("DroneMount")->IsActiveSelf());
  EXPECT_EQ(combat.rig.Mounts()[1].muzzle->Name(), "Drone_Muzzle");
}

TEST_F(FirstPersonViewTest, RefreshingInMidKickNeitherShiftsTheRestPoseNorLeavesNodesBehind) {
  Equip(LeftHandSlot, Single);
  const Node& wrist = *Find("Left/Hand_L_Rig");
  // Copied before the first shot, so it is the true rest pose that the end of the test compares
  // with.
  const Vec3 restPosition = Find("Left")->LocalPosition();
  const Quat restRotation = wrist.LocalRotation();

  AddEnemy(5, 8);
  for (int i = 0; i < 3; ++i) {
    RunUntilShots(shots + 1);
    Step();
    EXPECT_LT(Find("Left")->LocalPosition().z, restPosition.z - 0.05) << "the gun kicks";
    // Refreshed while the gun is pushed back. If the refresh took that pose for the rest pose,
    // three kicks of over 0.05 each would add up to more than 0.15, far beyond the 0.006 allowed
    // below.
    combat.rig.RefreshWeaponModels();
  }

  // Without a target the gun stops firing and has a second to settle.
  state.Enemies->clear();
  RunFor(1);
  EXPECT_LT(Length(Find("Left")->LocalPosition() - restPosition), 0.006);
  EXPECT_LT(AngleBetween(wrist.LocalRotation(), restRotation), 0.01);
  EXPECT_EQ(wrist.Find("Weapon_L_Position")->ChildCount(), 1);
}

TEST_F(FirstPersonViewTest, ASlotThatTheRigLacksIsGeneratedOnce) {
  // Under another name the mount is no longer found, so the right hand has to get a generated
  // slot.
  Find("Right")->FindDescendant("Weapon_R_Position")->SetName("Mislaid");
  Equip(RightHandSlot, Single);
  Equip(RightHandSlot, Explosive);
  Step();

  // Left, Right, DroneMount and one WeaponSlot_2. A slot generated anew for the second gun would
  // make five.
  EXPECT_EQ(Find(".")->ChildCount(), 4);
  EXPECT_EQ(Find("WeaponSlot_2")->ChildCount(), 2);
  EXPECT_TRUE(Find("WeaponSlot_2/AnimatedGunRig/WeaponArt_Explosive_D"));
  EXPECT_TRUE(Find("WeaponSlot_2/FirstPersonHand_Right"));
}

TEST_F(FirstPersonViewTest, WithoutRigOrArtGunsAreBuiltFromShapesThatAimAndFreeTheirMaterials) {
  Find(".")->Destroy();
  Resources::Provide<WorldArtCatalog>(WorldArtCatalog::ResourcesPath, nullptr);
  // Resetting after the empty catalogue is in place makes the art be looked up again, so the guns
  // have to be built from shapes.
  WorldArt::ResetStatics();
  Step();
  combat.rig.BuildWeaponModels();
  Equip(DroneSlot, Piercing);
  Step();

  EXPECT_TRUE(Find("WeaponSlot_1/Finger_2"));
  EXPECT_FALSE(Find("WeaponSlot_1/AnimatedGunRig/HeavyBarrel"));
  EXPECT_EQ(Find("WeaponSlot_1/AnimatedGunRig/Muzzle")->LocalPosition().z, 0.62);
  // A weak pointer watches the material without keeping it alive. A shared one would stop it from
  // ever expiring.
  const std::weak_ptr coil = Find("WeaponSlot_1/AnimatedGunRig/EnergyCoil_2")->Get<Renderer>()->GetMaterial();

  const EnemyActor& enemy = AddEnemy(-4, 8);
  RunUntilShots(1);
  EXPECT_LT(AimError(DroneSlot, enemy.AimPoint()), 3);

  Equip(DroneSlot, Single);
  Step();
  EXPECT_TRUE(coil.expired());
}

TEST(AttackCameraYawTest, HasADeadZoneAndALimit) {
  const auto yawFor = [](double bearing) {
    return TryCalculateAttackCameraYaw({}, Euler(0, bearing, 0) * AxisForward);
  };
  // The dead zone is taken off the bearing: 10.75 to the left leaves 8, so it is 2.75 wide. 40.75
  // would leave 38 and is held at 30. A target square to the side gives no yaw at all, which is
  // not the same as a yaw of 0.
  EXPECT_EQ(yawFor(0.5), 0);
  EXPECT_NEAR(*yawFor(-10.75), -8, 1e-9);
  EXPECT_EQ(yawFor(40.75), 30);
  EXPECT_FALSE(yawFor(90));
}

TEST_F(FirstPersonViewTest, TheCameraSlewsOnlyForAFarTurnAndComesBackToTheFront) {
  // Seen from the origin this is about 8.5 degrees aside, outside the dead zone of the calculation
  // but still too little to start a turn.
  AddEnemy(1.5, 10);
  RunFor(2);
  EXPECT_EQ(combat.shared.attackCameraYaw, 0);

  state.Enemies->clear();
  // About 31 degrees aside, which calls for a yaw of about 28. Half a second is too short to get
  // there at the top speed.
  const EnemyActor& aside = AddEnemy(6, 10);
  Step(0);
  RunFor(0.5);
  EXPECT_LE(Yaw(), 13) << "the turn has a top speed";
  RunFor(4);
  EXPECT_NEAR(Yaw(), *TryCalculateAttackCameraYaw(state.Stage.Player->Position(), aside.AimPoint()), 2.6);

  state.Enemies->clear();
  // The enemies are gone, so the view would swing back to the front if no finger held it.
  InputFeed::Press(0, {270, 400});
  const double heldYaw = Yaw();
  RunFor(1);
  EXPECT_EQ(Yaw(), heldYaw) << "the view stays put under a finger";

  InputFeed::Release(0, {});
  RunFor(4);
  EXPECT_EQ(combat.shared.attackCameraYaw, 0);
}

TEST_F(FirstPersonViewTest, TheReticleKeepsItsSizeOnScreenAndShowsWhatItIsOn) {
  const EnemyActor& enemy = AddEnemy(0, 10);
  Step(0);
  const auto& reticle = *range.GetNode().Find("AimReticle_0")->Get<SpriteRenderer>();
  const Node& node = reticle.GetNode();
  const auto apparentSize = [&] {
    // The scale grows with the distance plus 0.4, so this quotient stays the same when the reticle
    // moves from an enemy 10 away to ground 5 away.
    return node.LocalScale().x / (Length(node.Position() - state.Stage.Player->Position()) + 0.4);
  };
  EXPECT_LT(Length(ScreenPointOf(node.Position()) - ScreenPointOf(enemy.AimPoint())), 1);
  // Alpha is set to 1 before comparing, so that only the hue counts and not how transparent the
  // reticle is.
  EXPECT_NE(reticle.GetColor().WithAlpha(1), Color::White);
  const double size = apparentSize();

  InputFeed::Press(0, ScreenPointOf({-1.5, 0, 5}));
  Step(0);
  EXPECT_EQ(reticle.GetColor().WithAlpha(1), Color::White);
  EXPECT_NEAR(apparentSize(), size, 1e-6);

  // A second finger on the screen enlarges the reticle by 1.35.
  InputFeed::Press(1, ScreenPointOf({1.5, 0, 5}));
  Step(0);
  EXPECT_NEAR(apparentSize(), size * 1.35, 1e-6);

  state.Round.Close();
  Step();
  EXPECT_FALSE(node.IsActiveSelf());
}

TEST_F(FirstPersonViewTest, TheReticleIsADotInARingWithFourTicksOutside) {
  const auto sprite = AimReticles::BuildAimReticleSprite();
  EXPECT_EQ(sprite->PixelsPerUnit(), 64);
  const auto pixels = sprite->GetTexture()->Pixels();
  // Offsets count from 31.5, the middle of 64 pixels. {31, 34} is 0.5 and 2.5 off, so 2.55 away,
  // and 115 is 0.45 of 255, which fits a dot that has faded out at 3. Row 33 is 1.5 off the axis
  // and inside the tick, while row 34 is 2.5 off and outside.
  const struct {
    int row, column, alpha;
  } cases[] = {
      {31, 31, 255}, {31, 34, 115},                                           // the dot and its soft edge
      {31, 54, 152},                                                          // the ring fading outward
      {31, 58, 255}, {33, 58, 255}, {34, 58, 0}, {31, 61, 254}, {31, 62, 0},  // a tick, as wide as 1.6 each side
      {50, 50, 0},                                                            // no tick off the axes
  };
  for (const auto& [row, column, alpha] : cases) {
    // Four bytes a pixel with alpha last: row 31, column 34 is byte (31 * 64 + 34) * 4 + 3 = 8075.
    // The next check swaps row and column, since the figure is the same along both axes.
    EXPECT_EQ(pixels[(row * 64 + column) * 4 + 3], alpha) << row << ", " << column;
    EXPECT_EQ(pixels[(column * 64 + row) * 4 + 3], alpha) << column << ", " << row;
  }
}

TEST_F(FirstPersonViewTest, OnceTheFingerLiftsOnlyTheLeftHandKeepsTheEnemyColour) {
  Equip(RightHandSlot, Single);
  const EnemyActor& enemy = AddEnemy(3, 10);
  const auto tap = [&] {
    InputFeed::Press(0, ScreenPointOf(enemy.AimPoint()));
    Step(0);
  };
  tap();
  const SpriteRenderer& reticle = *range.GetNode().Find("AimReticle_0")->Get<SpriteRenderer>();
  EXPECT_FLOAT_EQ(reticle.GetColor().g, 0.42f) << "both hands follow the finger onto the enemy";

  InputFeed::Release(0, {});
  Step(0);
  tap();
  InputFeed::Release(0, {});
  Step(0);
  // These assertions make sure of the moment under test: the left hand has no manual aim left
  // while the right still holds the enemy. Without that, a white reticle would prove nothing.
  ASSERT_EQ(shots, 1);
  ASSERT_FALSE(combat.manualAim.HasManualAimForSlot(LeftHandSlot));
  ASSERT_TRUE(combat.manualAim.TryGetManualAim(RightHandSlot)->enemy) << "the second tap's shot is still to come";
  EXPECT_EQ(reticle.GetColor(), (Color{1, 1, 1, 0.9f}));
}

TEST_F(FirstPersonViewTest, APiercingRoundFliesOnLevelUntilItHasGoneItsWholeReach) {
  const double reach = SoftLaunchContent::Rules().PiercingTravelDistance;
  const Vec3 start{0, 1, 0};
  // The round flies to the aim point and spends what is left of its reach on the level. Aiming at
  // (4, 1, 3) uses 5 and leaves reach - 5 along (0.8, 0, 0.6). An aim point beyond the reach is
  // never arrived at, and one straight overhead gives no heading, so the round goes on forward.
  const struct {
    Vec3 aim, end;
  } cases[] = {
      {{0, 2, 3}, {0, 2, 3 + reach - std::sqrt(10.0)}},
      {{4, 1, 3}, Vec3(4, 1, 3) + Vec3(0.8, 0, 0.6) * (reach - 5)},
      {{0, 1, reach + 5}, {0, 1, reach}},
      {{0, 4, 0}, {0, 4, reach - 3}},
  };
  for (const auto& [aim, end] : cases) {
    ShotLauncher::LaunchDamagingRound(start, aim, Piercing, WorldBulletProjectile::DamagePayload{});
    const Node& round = Scene::Find<WorldBulletProjectile>()->GetNode();
    while (round.IsActiveSelf()) Step(0.01);
    EXPECT_LT(Length(round.Position() - end), 1e-3) << "aimed at " << aim.x << ", " << aim.y << ", " << aim.z;
  }
}

TEST_F(FirstPersonViewTest, AGunWithoutAMuzzleFiresFromTheBottomOfTheViewAndAShotgunSendsTwoPelletsAHit) {
  TargetList hits;
  for (int i = 0; i < 4; ++i) hits.emplace_back(AddEnemy(i - 1.5, 8));
  combat.launcher.SpawnWorldProjectiles(RightHandSlot, hits, *hits[0], Shotgun, std::nullopt);

  const Node& flash = Scene::Find<WorldMuzzleFlash>()->GetNode();
  // The middle of the view, 0.18 up from its lower edge and 1.1 in front of the camera.
  const Vec3 start = state.Stage.MainCamera->ViewportToWorld({0.5, 0.18, 1.1});
  EXPECT_FALSE(flash.Parent());
  EXPECT_LT(Length(flash.Position() - start), 1e-6);
  const auto pellets = Scene::Root().GetAllInChildren<WorldBulletProjectile>();
  // Four targets with two pellets each. No frame has run yet, so the pellets are still at their
  // start.
  EXPECT_EQ(pellets.size(), 8u);
  for (const WorldBulletProjectile* pellet : pellets) EXPECT_LT(Length(pellet->GetNode().Position() - start), 1e-6);
}

TEST_F(FirstPersonViewTest, WithoutABattleViewATracerRunsFromTheMuzzleAndGoes) {
  if (SoftLaunchBattleView* view = SoftLaunchBattleView::Instance()) view->Destroy();
  Step();
  // Without a muzzle there is nowhere to start from, so no line may appear.
  ShotLauncher::DrawTracer(nullptr, {0, 1, 9}, Single);
  EXPECT_FALSE(Scene::Find<LineRenderer>());

  ShotLauncher::DrawTracer(state.Stage.Player.Get(), {0, 1, 9}, Single);
  EXPECT_TRUE(Scene::Find<LineRenderer>());
  RunFor(0.1);
  EXPECT_FALSE(Scene::Find<LineRenderer>());
}

}  // namespace
}  // namespace cindervale::session
