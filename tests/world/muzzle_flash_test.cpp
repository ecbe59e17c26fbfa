/*
 * Fires muzzle flashes in a live scene and counts what is left of them. The fixture resets the
 * content and world statics and registers the world components before each test, because pools and
 * loaded art outlive a single scene and would skew the counts. The pool tests go through Spawn and
 * simulated time: a second is long enough for a flash to end and go idle, so the next shot shows
 * whether it was reused, replaced or dropped.
 */
#include "content/content_statics.h"
#include "engine/io/resources.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "support/engine_fixture.h"
#include "world/art/weapon_grade_effect_materials.h"
#include "world/art/world_art.h"
#include "world/effects/muzzle_sprite_effect.h"
#include "world/effects/world_muzzle_flash.h"
#include "world/world_setup.h"

namespace cindervale::world {
namespace {

class MuzzleFlashTest : public test::EngineTest {
 protected:
  MuzzleFlashTest() {
    ResetContentStatics();
    ResetWorldStatics();
    RegisterWorldComponents();
  }

  static void Flash(Node* muzzle) {
    WorldMuzzleFlash::Spawn(muzzle, {1, 2, 3}, WeaponKind::Single, WeaponGrade::D, {});
  }
  static std::size_t CountFlashes(Search search) {
    return Scene::Root().GetAllInChildren<WorldMuzzleFlash>(search).size();
  }
};

TEST_F(MuzzleFlashTest, FlashesAreReusedUpToTheCapAndMayDieWithTheirGun) {
  Node& muzzle = Node::Create("Muzzle");
  for (int i = 0; i < 20; ++i) Flash(&muzzle);
  // The cap does not refuse a shot: all 20 show at once. It limits what is kept afterwards, so
  // once they end 16 remain, and the next shot takes one of those rather than adding a 17th.
  EXPECT_EQ(CountFlashes(Search::ActiveOnly), 20u);
  RunFor(1);
  EXPECT_EQ(CountFlashes(Search::ActiveOnly), 0u);
  Flash(&muzzle);
  EXPECT_EQ(CountFlashes(Search::IncludeInactive), 16u);

  // The flash just fired goes with its muzzle. One shot before the step and one after it must each
  // yield a living flash, whatever the pool still holds.
  muzzle.Destroy();
  Flash(nullptr);
  Step();
  Flash(nullptr);
  EXPECT_EQ(CountFlashes(Search::ActiveOnly), 2u);
  EXPECT_EQ(Scene::Find<WorldMuzzleFlash>()->GetNode().Position(), Vec3(1, 2, 3));
}

TEST_F(MuzzleFlashTest, WhenTheArtGoesItsPooledFlashesGiveWayToTheBuiltInOne) {
  Flash(nullptr);
  RunFor(1);
  Flash(nullptr);
  // The second shot reuses the idle flash and the third has to make another, so two sprite flashes
  // are about when the art goes.
  Flash(nullptr);
  ASSERT_TRUE(Scene::Find<MuzzleSpriteEffect>());

  Resources::Provide<WorldArtCatalog>(WorldArtCatalog::ResourcesPath, nullptr);
  WorldArt::ResetStatics();
  Flash(nullptr);
  RunFor(1);
  Flash(nullptr);
  EXPECT_EQ(CountFlashes(Search::IncludeInactive), 1u);
  EXPECT_FALSE(Scene::Find<MuzzleSpriteEffect>());
}

// Its flash is the single shot's, as its round is, in the pool where an unknown kind's impact lands too.
TEST_F(MuzzleFlashTest, AKindThatThereIsNotFlashesAsTheSingleShot) {
  WorldMuzzleFlash::Spawn(nullptr, {}, WeaponKind{9}, WeaponGrade::S, {});
  EXPECT_TRUE(Scene::Find<MuzzleSpriteEffect>());
  EXPECT_EQ(Scene::Find<WorldMuzzleFlash>()->PoolIndex(),
            WeaponGradeEffectMaterials::EffectSlot(WeaponKind::Explosive, WeaponGrade::S));
}

TEST_F(MuzzleFlashTest, TheFlipbookFacesTheCameraAndSkipsNoCellOnASlowMachine) {
  Node& camera = Node::Create("Camera");
  const EffectSurroundings around{.camera = camera.Add<Camera>()};
  Node& quad = Node::Create("Quad");
  const auto& renderer = quad.Add<MeshRenderer>();
  auto& flipbook = quad.Add<MuzzleSpriteEffect>();
  EXPECT_FALSE(renderer.IsEnabled());

  flipbook.Play(around);
  // Every step moves on by one cell however long it lasts, so three steps show cells 1, 2 and 3
  // and a fourth ends the flash. The camera turns 20 degrees before each step, and the quad must
  // face it within that same step.
  for (int cell = 1; cell < 4; ++cell) {
    camera.SetRotation(Euler(0, 20 * cell, 0));
    Step(0.1);
    EXPECT_EQ(renderer.Properties().GetFloat("_FrameIndex"), cell);
    EXPECT_GT(quad.LocalScale().x, 0.05);
    EXPECT_LT(AngleBetween(quad.Forward(), camera.Forward()), 0.01);
  }
  Step(0.1);
  EXPECT_FALSE(flipbook.IsPlaying());
  EXPECT_FALSE(renderer.IsEnabled());
}

}  // namespace
}  // namespace cindervale::world
