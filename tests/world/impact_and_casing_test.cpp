/*
 * Checks two short-lived effects, the flash where a bullet hits and the casing thrown from a gun,
 * which share the same scheme: nodes are pooled, and those with a suitable template are drawn
 * together in a batch while their own renderers are off. The tests write a template into the
 * catalog, spawn from it, step so that a batch pass runs, and then read the counts of that pass.
 * If a template or a live renderer does not fit the batch, the objects draw themselves and one
 * warning explains why.
 */
#include "engine/core/time.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/template.h"
#include "support/battle_fixture.h"
#include "world/effects/world_bullet_impact_flash.h"
#include "world/effects/world_shell_casing.h"

namespace cindervale::test {
namespace {

using namespace world;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Yields one JSON member without outer braces, to be placed inside a components object. Extra text
// goes in before the closing brace, so it has to begin with a comma.
std::string CubeRenderer(const std::string& extra = "") {
  return R"("MeshRenderer": {"mesh": "Primitives/Cube", "material": "Materials/Rig", "castShadows": false,
                             "receiveShadows": false)" +
         extra + "}";
}

class ImpactFlashTest : public BattleTest {
 protected:
  // The enemy slot of the catalog serves only as a way to turn JSON into a template; no enemy is
  // spawned from it.
  Prefab MakePrefab(const std::string& members) {
    return UseCatalog(R"("DefaultEnemyPrefab": {)" + members + "}").DefaultEnemyPrefab;
  }

  static Node& Flash(const Prefab& prefab, WeaponKind kind = WeaponKind::Single) {
    WorldBulletImpactFlash::Spawn({0, 1, 10}, kind, WeaponGrade::A, 2, prefab);
    // Takes the last active node as the one just spawned, so it must be called straight after the
    // spawn.
    return *NodesNamed("3D_").back();
  }
};

TEST_F(ImpactFlashTest, StaysOnTheBentRoadUntilItsParticlesAreOver) {
  BendRoad(0.01, 10);
  // The flash lasts as long as its last particle can: 0.1 delay + 0.2 duration + 0.3 longest life
  // = 0.6 seconds. Its size is the template's scale of 3 times the spawn scale of 2.
  const Prefab particles = MakePrefab(R"("scale": 3, "children": [{"components":
      {"ParticleSystem": {"startDelay": 0.1, "duration": 0.2, "lifetime": [0.1, 0.3]}}}])");
  const struct {
    Prefab prefab;
    WeaponKind kind;
    double size, seconds;
  } cases[] = {{nullptr, WeaponKind::Single, 0.18, 0.045},
               {nullptr, WeaponKind{9}, 1.24, 0.14},
               {particles, WeaponKind::Single, 6, 0.6},
               {particles, WeaponKind::Single, 6, 0.6},
               {MakePrefab(""), WeaponKind::Single, 2, 0.045}};
  for (const auto& [prefab, kind, size, seconds] : cases) {
    const Node& flash = Flash(prefab, kind);
    // Spawned at height 1 and lowered at once by the bend: 0.01 * 10 * 10 = 1.
    EXPECT_THAT(flash.Position(), IsAt(Vec3(0, 0, 10)));
    EXPECT_THAT(flash.LocalScale(), IsAt(Vec3(size)));
    const double start = Time::Now();
    while (flash.IsActiveSelf()) Step(0.005);
    EXPECT_NEAR(Time::Now() - start, seconds, 0.006);
  }
  // Five flashes leave three nodes. The two without a template share one, the two with particles
  // share another, and the plain template has its own.
  EXPECT_THAT(NodesNamed("3D_", Search::IncludeInactive), SizeIs(3));
}

TEST_F(ImpactFlashTest, OnlyOnePlainOpaqueMeshIsBatched) {
  const std::string plain = R"("components": {)" + CubeRenderer() + "}";
  // Each refused case differs from the first in one respect: a second mesh in a child, a sorting
  // order, shadows left at their defaults, or another material.
  const std::pair<std::string, bool> cases[] = {
      {plain, true},
      {plain + R"(, "children": [{)" + plain + "}]", false},
      {R"("components": {)" + CubeRenderer(R"(, "sortingOrder": 1)") + "}", false},
      {R"("components": {"MeshRenderer": {"mesh": "Primitives/Cube", "material": "Materials/Rig"}})", false},
      {R"("components": {"MeshRenderer": {"mesh": "Primitives/Cube", "material": "Materials/Sprite",
                                          "castShadows": false, "receiveShadows": false}})",
       false}};
  for (const auto& [members, batched] : cases) {
    const Node& flash = Flash(MakePrefab(members));
    Step();
    EXPECT_EQ(flash.Get<MeshRenderer>()->IsEnabled(), !batched) << members;
    EXPECT_EQ(WorldBulletImpactFlash::LastBatchPass().instances, batched ? 1 : 0);
    // Outlasts the flash's 0.045 seconds, so the next case counts only its own instance.
    RunFor(0.1);
  }
}

TEST_F(ImpactFlashTest, AChangedMaterialEndsBatchingWithOneWarning) {
  const Prefab prefab = MakePrefab(R"("components": {)" + CubeRenderer() + "}");
  const auto& first = *Flash(prefab).Get<MeshRenderer>();
  // Only the second flash is altered, but the first must also go back to its own renderer, since
  // the batch is given up as a whole. Flashes spawned later start unbatched and add no further
  // warning.
  Flash(prefab).Get<MeshRenderer>()->SetMaterial(first.GetMaterial()->Copy("Other"));
  Step();
  EXPECT_TRUE(first.IsEnabled());
  EXPECT_TRUE(Flash(prefab).Get<MeshRenderer>()->IsEnabled());
  Step();
  EXPECT_THAT(log.Take(LogLevel::Warning),
              ElementsAre("WorldBulletImpactFlash: batched rendering disabled; an authored "
                          "impact changed mesh or renderer settings at runtime."));
}

class ShellCasingTest : public BattleTest {
 protected:
  void UseCasing(const std::string& renderer) {
    UseCatalog(R"("ShellCasingPrefab": {"components": {"WorldShellCasing": {}, )" + renderer + "}}");
  }

  // Each call throws one casing, even though the third argument is 0.
  void Eject(int count = 1, WeaponKind kind = WeaponKind::Single) {
    while (count-- > 0) WorldShellCasing::Eject(nullptr, {0, 0, 0}, 0, kind, Effects());
  }
  static std::vector<Node*> Casings(Search search = Search::ActiveOnly) { return NodesNamed("3D_ShellCasing", search); }
};

TEST_F(ShellCasingTest, CasingsFlyOutwardShrinkAndClinkOnce) {
  Node& muzzle = Node::Create("Muzzle");
  // A quarter turn about the vertical moves the sideways direction onto the z axis, so the throw
  // shows up in z below.
  muzzle.SetRotation(Euler(0, 90, 0));
  WorldShellCasing::Eject(&muzzle, {0, 0, 0}, 2, WeaponKind::Shotgun, Effects());
  ASSERT_THAT(NodesNamed("3D_ShellCasing_Shotgun"), SizeIs(2));
  RunFor(0.4);
  // Both casings are still in flight and at full size. They shrink and land later, and the pair
  // makes a single clink.
  EXPECT_EQ(TimesHeard(Sfx::ShellCasing), 0);
  for (const Node* casing : Casings()) {
    EXPECT_LT(casing->Position().z, -0.15);
    EXPECT_THAT(casing->LocalScale(), IsAt(Vec3(0.56)));
  }
  RunFor(0.35);
  for (const Node* casing : Casings()) EXPECT_LT(casing->LocalScale().x, 0.55);
  RunFor(0.3);
  EXPECT_THAT(Casings(), IsEmpty());
  EXPECT_EQ(TimesHeard(Sfx::ShellCasing), 1);

  Eject(1, WeaponKind{9});
  // No step has run yet, so the casing starts out already displaced to the side. The unknown kind
  // takes the name of the single shot.
  EXPECT_THAT(NodeNamed("3D_ShellCasing_Single").Position().x, testing::Lt(0));
}

TEST_F(ShellCasingTest, AllKindsShareABatchThatOutlivesItsRenderer) {
  Eject(300);
  Eject(300, WeaponKind::Explosive);
  Step();
  EXPECT_THAT(WorldShellCasing::LastBatchPass(), FieldsAre(600, 2));

  // Losing the node that draws the batch must not end batching: the counts recover, and the
  // casings' own renderers stay off.
  NodeNamed("World Shell Casing Batch Renderer").Destroy();
  RunFor(0.05);
  EXPECT_THAT(WorldShellCasing::LastBatchPass(), FieldsAre(600, 2));
  EXPECT_FALSE(Casings().front()->GetInChildren<MeshRenderer>()->IsEnabled());

  RunFor(1);
  EXPECT_THAT(WorldShellCasing::LastBatchPass(), FieldsAre(0, 0));
  // The pool is bounded. Of the 600 casings, counting both kinds, only 64 are kept for reuse and
  // the others are destroyed.
  EXPECT_THAT(Casings(Search::IncludeInactive), SizeIs(64));
  EXPECT_THAT(log.Take(LogLevel::Warning), IsEmpty());
}

TEST_F(ShellCasingTest, ATemplateThatCannotBeBatchedHasEveryCasingDrawItself) {
  const std::pair<std::string, std::string> cases[] = {
      {CubeRenderer(R"(, "sortingOrder": 1)"),
       "the casing renderer uses settings that cannot be reproduced by the batch."},
      {R"("MeshRenderer": {})", "the casing mesh or renderer is unavailable."},
      {CubeRenderer() + R"(, "MeshRenderer#2": {})", "the casing prefab no longer has exactly one MeshRenderer."}};
  for (const auto& [renderer, reason] : cases) {
    // Batching stays off once it has been given up, so each case needs a fresh registry to start
    // batched and to warn again.
    WorldShellCasing::ResetBatchRegistry();
    UseCasing(CubeRenderer());
    // Batching first works with a good template, so the change to a bad one has to be noticed
    // while casings are in use.
    Eject();
    UseCasing(renderer);
    Eject(2);
    Step();
    for (const Node* casing : Casings()) EXPECT_TRUE(casing->Get<MeshRenderer>()->IsEnabled());
    EXPECT_THAT(log.Take(LogLevel::Warning), ElementsAre("WorldShellCasing: batched rendering disabled; " + reason));
  }
}

TEST_F(ShellCasingTest, ABakedTwinStandsInOnlyForTheTemplateItWasBakedFrom) {
  // The twin names the mesh and materials it was made from. It may replace a template only if both
  // match.
  WriteAsset("Art/ShellCasingOneDraw.json", R"({"sourceMesh": "Primitives/Cube", "sourceMaterials": ["Materials/Rig"],
                                                "bakedMesh": "Primitives/Quad", "material": "Materials/Debris"})");
  const auto ejectFrom = [&](const std::string& mesh, const std::string& material) {
    UseCasing(R"("MeshRenderer": {"mesh": "Primitives/)" + mesh + R"(", "material": "Materials/)" + material + R"("})");
    Eject();
    Step();
    return WorldShellCasing::LastBatchPass().draws;
  };
  EXPECT_EQ(ejectFrom("Quad", "Debris"), 1);
  // Mesh and material match the twin's source, so the quad is drawn in a single call. With the
  // other material below there is no match, and the cube takes two.
  EXPECT_EQ(ejectFrom("Cube", "Rig"), 1);
  EXPECT_EQ(ejectFrom("Cube", "PawFur"), 2);
}

TEST_F(ShellCasingTest, ANewTemplateEmptiesThePoolsAndOneWithoutTheComponentThrowsNothing) {
  Eject(3);
  // The three casings have ended and wait in the pool. The new template must clear them out, which
  // is why the last check counts inactive nodes too.
  RunFor(1.1);
  UseCatalog(R"("ShellCasingPrefab": {})");
  Eject();
  Step();
  EXPECT_THAT(Casings(Search::IncludeInactive), IsEmpty());
}

}  // namespace
}  // namespace cindervale::test
