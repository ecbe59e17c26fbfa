/*
 * Checks how an enemy is drawn, depending on which art the catalog offers: a sprite on a shared
 * mesh, a template, a creature built from parts, or a flat picture on the canvas. A test first
 * sets the catalog or the drawing mode and only then spawns, because the enemy takes its look when
 * it is made. The later checks follow what depends on that look: aim point, hit box, screen
 * bounds, health bar and the release of materials. Enemies spawned without a position stand at z =
 * 10, which the expected numbers rely on.
 */
#include "engine/canvas/fade_group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/mesh_effects.h"
#include "engine/core/format.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "support/battle_fixture.h"
#include "world/battle_view/enemy_billboards.h"

namespace cindervale::test {
namespace {

using namespace world;
using testing::DoubleNear;
using testing::IsEmpty;
using testing::Optional;
using testing::SizeIs;

class EnemyVisualTest : public BattleTest {
 protected:
  /// Every enemy of id 0 becomes a square of that size, standing on the ground.
  void UseSquareMonster(double size, const std::string& material = R"("Materials/Monster")") {
    // The material is pasted in as raw JSON, so the default carries its own quotation marks and a
    // caller may pass another JSON value.
    UseCatalog(R"("EnemySpriteMaterial": )" + material + R"(, "EnemySprites": [{"Sprite": "Art/Effects/Dot", )" +
               Format(R"("GroundEmbedDepth": 0, "WorldHeight": {0})", size) + "}]");
  }

  // Looks from the scene root by enemy id, and finds a bar that is still hidden too. The bar must
  // exist, since the result is dereferenced at once.
  static Node& BarOf(const EnemyActor& enemy) {
    return *Scene::Root().FindDescendant(Format("WorldHealthBar_{0}", enemy.Id()));
  }
  static MeshRenderer& RendererOf(const EnemyActor& enemy) { return *enemy.GetNode().GetInChildren<MeshRenderer>(); }
};

TEST_F(EnemyVisualTest, ASpeciesSharesItsMeshAndMaterialAndFacesTheCamera) {
  const MeshRenderer& first = RendererOf(Spawn({}));
  const MeshRenderer& second = RendererOf(Spawn({}));
  // Equality here means the same object, not merely equal settings; two enemies of one species
  // must not each make their own.
  EXPECT_EQ(first.GetMesh(), second.GetMesh());
  EXPECT_EQ(first.GetMaterial(), second.GetMaterial());
  EXPECT_EQ(first.GetMaterial()->Name(), "Monster_SproutSlime");
  EXPECT_EQ(RendererOf(Spawn({.id = 1})).GetMaterial()->MainTexture()->Path(), "Art/Monsters/Meadow/Toadstool");

  // Turning the camera after the spawn shows that the facing is renewed in a step and not just set
  // once.
  camera.GetNode().SetRotation(Euler(-5, 20, 0));
  Step();
  EXPECT_THAT(first.GetNode().Forward(), IsAt(camera.GetNode().Forward()));
}

TEST_F(EnemyVisualTest, AnAuthoredMaterialWithoutInstancingIsUsedWithOneWarning) {
  UseSquareMonster(1);
  // A copy is altered, so the loaded material keeps its own texture and instancing.
  const auto material = Resources::Load<Material>("Materials/Monster")->Copy("Slow");
  material->SetMainTexture(Resources::Load<Texture>("Art/Effects/Dot"));
  material->SetInstanced(false);
  // The empty first entry must be passed over. The second is chosen because its main texture is
  // the one the sprite uses.
  WorldArt::Catalog()->EnemyMeshMaterials = {nullptr, material};

  // Two spawns with the same material must still give a single warning.
  Spawn({});
  EXPECT_EQ(RendererOf(Spawn({})).GetMaterial(), material);
  EXPECT_THAT(log.Take(LogLevel::Warning), testing::ElementsAre(testing::StartsWith("Monster material 'Slow' has")));
}

TEST_F(EnemyVisualTest, WithoutASpriteMaterialItFallsToATemplateWithItsRig) {
  const std::string body = R"({"name": "Body", "position": [0, 0.5, 0],
      "components": {"MeshRenderer": {"mesh": "Primitives/Cube", "material": "Materials/Debris"}}})";
  // The shadow is nine times the cube's size. If it counted toward the body's bounds, the aim and
  // text heights expected below would be far off.
  const std::string shadow =
      R"({"name": "GroundShadow", "scale": 9, "components": {"MeshRenderer": {"mesh": "Primitives/Cube"}}})";
  UseCatalog(R"("StageThemes": ["Art/Themes/Meadow"], "DefaultEnemyPrefab": {"children": [)" + body + "," + shadow +
             R"(]}, "EnemyPrefabs": [{"EnemyId": 123, "Prefab": {"children": [)" + body +
             R"(, {"name": "Eye", "position": [0, 3, 0]}], "components": {"EnemyArtRig":
             {"aimTarget": "Eye", "healthBarAnchor": "Eye", "applyAutomaticBossScale": false}}}}])");

  EnemyActor& plain = Spawn({.boss = true, .id = 7});
  // The cube spans heights 0 to 1, and the boss scale stretches that to 1.65. The aim point lies
  // at 0.6 of it, 0.99, and the damage text at 1.65 + 0.08 + 0.22 = 1.95.
  EXPECT_THAT(NodeNamed("EnemyArt_07").WorldScale(), IsAt(Vec3(1.65)));
  EXPECT_THAT(plain.AimPoint(), IsAt(Vec3(0, 0.99, 10)));
  EXPECT_THAT(plain.DamageTextPoint(), IsAt(Vec3(0, 1.65 + 0.08 + 0.22, 10)));

  EnemyActor& rigged = Spawn({.boss = true, .id = 123});
  // The rig switches the boss scale off and names the eye at height 3 for both points, so aim is
  // exactly 3 and the text sits 0.22 above the anchor.
  EXPECT_THAT(NodeNamed("EnemyArt_123").WorldScale(), IsAt(Vec3(1)));
  EXPECT_THAT(rigged.AimPoint(), IsAt(Vec3(0, 3, 10)));
  EXPECT_THAT(rigged.DamageTextPoint(), IsAt(Vec3(0, 3.22, 10)));
  EXPECT_EQ(rigged.VisualFootEmbedDepth(), 0.065);

  const auto glowOf = [](const EnemyActor& enemy) {
    return RendererOf(enemy).GetMaterial()->GetColor("_EmissionColor").r;
  };
  plain.TakeDamage(1.0f, false);
  // Only the enemy that was hit may glow, although both bodies name the same material, so the glow
  // must not be written to a shared one.
  EXPECT_EQ(glowOf(plain), 1.25f);
  EXPECT_EQ(glowOf(rigged), 0);
  RunFor(1);
  EXPECT_LT(glowOf(plain), 0.001);
}

TEST_F(EnemyVisualTest, WithoutAnyArtItIsACreatureWhoseMaterialsGoWithIt) {
  UseCatalog("");
  // The index is the shape. Each mark is a part found on that creature, and shapes 4 and 5 both
  // have the crown.
  const char* marks[] = {"SproutLeaf", "CapSpotL", "HornR", "TopSpike", "CrownSpike_2", "CrownSpike_2"};
  for (int shape = 0; const char* mark : marks) {
    EnemyActor& enemy = Spawn({.shape = shape++});
    EXPECT_TRUE(enemy.GetNode().Find(Format("LowPolyCreature/{0}", mark))) << mark;
    EXPECT_FALSE(enemy.HasVisualHitGeometry());
    EXPECT_THAT(enemy.AimPoint(), IsAt(Vec3(0, 0.9, 10)));
  }
  // Ordinary creatures lack this spike. The boss of shape 4 has it, so the boss's crown has more
  // spikes.
  EXPECT_THAT(NodesNamed("CrownSpike_4"), IsEmpty());

  EnemyActor& boss = Spawn({.boss = true, .shape = 4});
  EXPECT_THAT(NodesNamed("CrownSpike_4"), SizeIs(1));
  // A weak pointer watches the material without keeping it alive; a shared one would make the
  // expiry check at the end fail.
  const std::weak_ptr<Material> body = RendererOf(boss).GetMaterial();
  EXPECT_EQ(body.lock()->GetFloat("_Bend"), 1);
  boss.GetNode().Destroy();
  Step();
  EXPECT_TRUE(body.expired());
}

TEST_F(EnemyVisualTest, ABarShowsFromTheFirstHitAndIsSizedToTheBody) {
  const struct {
    double bodySize;
    bool boss;
    Vec2 barSize;
  } cases[] = {{0.3, false, {32, 10}}, {3, false, {135, 14}}, {3, true, {135, 16.2}}};
  // A body of 3 and a boss of 3 * 1.65 = 4.95 give the same width of 135, so the width is capped,
  // while the boss's bar is still taller. Only the boss shows its bar before a hit.
  for (const auto& [bodySize, boss, barSize] : cases) {
    UseSquareMonster(bodySize);
    EnemyActor& enemy = Spawn({.boss = boss});
    EXPECT_EQ(BarOf(enemy).IsActiveSelf(), boss);
    enemy.TakeDamage(25.0f, false);
    EXPECT_TRUE(BarOf(enemy).IsActiveSelf());
    EXPECT_THAT(BarOf(enemy).Get<CanvasRect>()->Size(), IsAt(barSize));
    EXPECT_NEAR(BarOf(enemy).Find("HealthFill")->Get<Image>()->FillAmount(), 0.75, 1e-6);
  }
}

TEST_F(EnemyVisualTest, BarsFollowTheBendAndFadeTowardTheSkyline) {
  UseSquareMonster(1);
  const struct {
    double drop;
    double alpha;
  } cases[] = {{1, 1}, {5.5, 1}, {7.75, 0.5}, {10, 0}};
  // A bend of 0.01 lowers a point by 0.01 * z * z, so the square root gives the distance for a
  // wanted drop: 1 lies at z = 10 and 10 near z = 31.6.
  for (const auto& [drop, alpha] : cases) Spawn({.at = {0, 0, std::sqrt(drop / 0.01)}, .boss = true});
  const EnemyActor& behind = Spawn({.at = {0, 0, -1}, .boss = true});
  (*enemies)[0]->GetNode().Destroy();
  Step();

  BendRoad(0.01, 10);
  Step();
  for (int i = 1; i < 4; ++i) {
    const Node& bar = BarOf(*(*enemies)[i]);
    // Alpha falls in a straight line between drops of 5.5 and 10, so 7.75, the midpoint, gives
    // 0.5.
    EXPECT_NEAR(bar.Get<FadeGroup>()->Alpha(), cases[i].alpha, 1e-6);
    // The picture is 1.65 tall and sunk by 0.0375 of its height. The bar floats 0.08 above its top
    // and goes down with the road.
    EXPECT_NEAR(bar.Position().y, 1.65 * (1 - 0.0375) + 0.08 - cases[i].drop, 1e-6);
  }
  EXPECT_EQ(BarOf(behind).Get<FadeGroup>()->Alpha(), 0);
}

TEST_F(EnemyVisualTest, TheWholePictureIsTheHitBox) {
  UseSquareMonster(2);
  const EnemyActor& enemy = Spawn({});
  // The picture is flat at z = 10, so a ball of radius 1 touches it at z = 9, which is 9 / 20 =
  // 0.45 of the path.
  EXPECT_THAT(enemy.TryGetVisualContact({0, 1, 0}, {0, 1, 20}, 1), Optional(DoubleNear(0.45, 1e-6)));
  // The start already overlaps: the nearest point is (1, 1, 10), about 0.447 away and within the
  // radius of 0.5, so the contact is at 0 wherever the path leads.
  EXPECT_THAT(enemy.TryGetVisualContact({1.4, 1, 10.2}, {9, 9, 9}, 0.5), Optional(0));
  // The edge is at x = 1, so this path passes 0.2 away with a radius of 0.1. The next one stops
  // 0.5 short of the picture, also out of reach.
  EXPECT_FALSE(enemy.TryGetVisualContact({1.2, 1, 0}, {1.2, 1, 20}, 0.1));
  EXPECT_FALSE(enemy.TryGetVisualContact({0, 1, 0}, {0, 1, 9.5}, 0.1));
  // The nearest point is the edge at (1, 1, 10), so the squared distance is 3 * 3 + 4 * 4 = 25.
  EXPECT_THAT(enemy.TryGetVisualDistanceSquared({4, 1, 14}), Optional(DoubleNear(25, 1e-6)));

  BendRoad(0.01, 10);
  // At z = 10 the bend lowers the picture by 1, from heights 0 to 2 down to -1 to 1. The bounds
  // must match where it is seen, not where it stands.
  const Rect seen = enemy.TryGetVisualScreenBounds(&camera).value();
  EXPECT_THAT(seen.min, IsAt(Vec2(camera.WorldToScreen({-1, -1, 10}))));
  EXPECT_THAT(seen.max, IsAt(Vec2(camera.WorldToScreen({1, 1, 10}))));
  EXPECT_FALSE(enemy.TryGetVisualScreenBounds(nullptr));
  EXPECT_FALSE(Spawn({.at = {0, 0, -3}}).TryGetVisualScreenBounds(&camera));
}

TEST_F(EnemyVisualTest, DrawnFlatOnTheViewAnEnemyIsAPictureWithABarOfItsOwn) {
  EXPECT_FALSE(view.UsesCanvasEnemies());
  EXPECT_FALSE(view.EnemyLayer()->IsActiveSelf());
  // Must come before the spawns, which then make pictures instead of meshes and world bars.
  view.UseCanvasEnemiesForTests(true);
  EnemyActor& near = Spawn({.at = {0, 0, 9.5}});
  EnemyActor& boss = Spawn({.at = {1, 0, 25}, .boss = true});
  EXPECT_TRUE(view.EnemyLayer()->IsActiveSelf());
  EXPECT_FALSE(near.GetNode().GetInChildren<MeshRenderer>());
  EXPECT_THAT(NodesNamed("WorldHealthBar_", Search::IncludeInactive), IsEmpty());
  EXPECT_FALSE(near.HasVisualHitGeometry());
  // The picture stands where the enemy was put, whatever the ground says.
  near.ApplyAuthoredSurfacePose(0.5);
  EXPECT_EQ(near.GetNode().Position().y, 0);

  const struct {
    const EnemyActor& enemy;
    double size;
    double scale;
    double bob;
    Color fill;
  } cases[] = {{near, 300, 0.94, 16, Color::Hex(0x75D75D)}, {boss, 620, 0.636, 10, Color::Hex(0xF46E78)}};
  for (const auto& [enemy, size, scale, bob, fill] : cases) {
    Node* picture = view.EnemyLayer()->Find(Format("EnemyView_{0}", enemy.Id()));
    ASSERT_TRUE(picture);
    EXPECT_THAT(picture->Get<CanvasRect>()->Size(), IsAt(Vec2(size)));
    EXPECT_NEAR(picture->LocalScale().x, scale, 1e-9);
    EXPECT_EQ(picture->Get<Image>()->GetSprite(),
              view.Billboards().CreateEnemySprite({.enemyId = 0, .isBoss = enemy.IsBoss()}));
    const Node& back = *picture->Find("HealthBack");
    EXPECT_EQ(back.Get<Image>()->GetColor(), Color::Hex(0x4B2C1C));
    EXPECT_EQ(back.Get<OutlineEffect>()->GetColor(), Color::Hex(0xFFF0C5));
    EXPECT_EQ(back.Find("HealthFill")->Get<Image>()->GetColor(), fill);

    // Its feet stay over the point where the camera sees the enemy's, give or take the bob.
    const Vec2 feet = view.Project(enemy.GetNode().Position());
    double lowest = Infinity;
    double highest = -Infinity;
    // The 300 frames are long enough for the bob to come within 0.05 of both its extremes, while x
    // must not sway at all.
    for (int frame = 0; frame < 300; ++frame, Step()) {
      EXPECT_NEAR(picture->LocalPosition().x, feet.x, 1e-6);
      lowest = std::min(lowest, picture->LocalPosition().y - feet.y);
      highest = std::max(highest, picture->LocalPosition().y - feet.y);
    }
    EXPECT_NEAR(lowest, -bob, 0.05);
    EXPECT_NEAR(highest, bob, 0.05);
  }

  // Without hit geometry, aim takes the picture's box on the screen.
  const Rect nearBox = near.TryGetVisualScreenBounds(&camera).value();
  const Rect bossBox = boss.TryGetVisualScreenBounds(&camera).value();
  for (const auto& [enemy, box, bob] : {std::tuple(&near, nearBox, 16.0), std::tuple(&boss, bossBox, 10.0)}) {
    const Vec3 feet = camera.WorldToScreen(enemy->GetNode().Position());
    // The box is in screen pixels and the picture in canvas units. Dividing the box's width by the
    // drawn width, 300 * 0.94 = 282 for the near enemy, gives the factor that converts the bob.
    const double pixelsPerUnit = box.Width() / (enemy == &near ? 300 * 0.94 : 620 * 0.636);
    EXPECT_NEAR(box.Center().x, feet.x, 1e-6);
    EXPECT_LE(std::abs(box.min.y - feet.y), bob * pixelsPerUnit + 1e-6);
    EXPECT_NEAR(box.Height(), box.Width(), 1e-6);
  }
  EXPECT_NEAR(bossBox.Width() / nearBox.Width(), 620 * 0.636 / (300 * 0.94), 1e-6);
  EXPECT_FALSE(near.TryGetVisualScreenBounds(nullptr));

  const auto fillOf = [&](const EnemyActor& enemy) {
    return view.EnemyLayer()->Find(Format("EnemyView_{0}/HealthBack/HealthFill", enemy.Id()))->Get<Image>();
  };
  boss.TakeDamage(25.0f, false);
  EXPECT_NEAR(fillOf(boss)->FillAmount(), 0.75, 1e-6);
  EXPECT_EQ(fillOf(near)->FillAmount(), 1);

  // With no body in the world there is nothing to burst, and the picture goes with its enemy.
  near.TakeDamage(100.0f, false);
  RunFor(1);
  EXPECT_EQ(kills, 1);
  EXPECT_THAT(NodesNamed("EnemyDeathBurst"), IsEmpty());
  boss.GetNode().Destroy();
  Step();
  EXPECT_THAT(NodesNamed("", Search::IncludeInactive, *view.EnemyLayer()), IsEmpty());
}

}  // namespace
}  // namespace cindervale::test
