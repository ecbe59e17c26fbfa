/*
 * Checks the art catalogue in two ways: the shipped one must hold distinct, drawable art for each
 * monster, gun and shot, and small catalogues written in the tests pin down what is chosen when an
 * entry is null, empty or out of range. Most lookups share a pattern: wrap or clamp the index,
 * pass over what is unusable, then fall back to a more general list. The last tests cover what is
 * made at runtime, such as paw tints, health bars, simple shapes and solid materials.
 */
#include <climits>
#include <map>

#include "engine/io/resources.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "support/battle_fixture.h"
#include "world/art/first_person_hand_art_rig.h"
#include "world/art/generated_rig_parts.h"
#include "world/art/soft_launch_visual.h"
#include "world/art/stage_atmosphere_profile.h"
#include "world/art/weapon_art_rig.h"
#include "world/art/weapon_grade_effect_materials.h"
#include "world/art/world_health_bar_rig.h"

namespace cindervale::test {
namespace {

using namespace world;
using testing::IsEmpty;
using testing::SizeIs;

using WorldArtTest = BattleTest;

// Gives "none" for no prefab, so the tests can compare names without checking for null first.
std::string NameOf(const Prefab& prefab) { return prefab ? prefab->Root().Name() : "none"; }
std::string NameOf(const StageMonsterArt* art) { return art ? art->Sprite->Name() : "none"; }

// A texture whose bytes are all zero counts as blank, even if its file was found.
void ExpectPainted(const Texture& texture) {
  EXPECT_TRUE(std::ranges::any_of(texture.Pixels(), [](std::uint8_t byte) { return byte > 0; })) << texture.Path();
}

// The ASSERTs end just this function, so the caller goes on to the next piece. Inactive children
// are included, because a part that is hidden at first must be drawable as well.
void ExpectDrawable(const Prefab& prefab) {
  ASSERT_TRUE(prefab);
  const auto renderers = prefab->Root().GetAllInChildren<Renderer>(Search::IncludeInactive);
  EXPECT_THAT(renderers, testing::Not(IsEmpty())) << NameOf(prefab);
  for (const Renderer* renderer : renderers) {
    ASSERT_TRUE(renderer->GetMaterial()) << renderer->GetNode().Path();
    EXPECT_NE(renderer->GetMaterial()->GetShader(), Shader::Error());
    if (const auto texture = renderer->GetMaterial()->MainTexture()) ExpectPainted(*texture);
  }
}

/// Art by what it is for. Each piece must be there and be no other's; a test that fails names the piece.
class OwnArt {
 public:
  /// False if the piece is missing or another's.
  bool Add(const std::string& what, const void* art) {
    if (!art) {
      ADD_FAILURE() << "There is no " << what << ".";
      return false;
    }
    // When the address is already there, emplace changes nothing and returns the earlier entry,
    // which names the first owner. Art is compared by address, and the map does not keep it alive,
    // so it must outlive this object.
    const auto [owner, own] = _owners.emplace(art, what);
    if (!own) ADD_FAILURE() << "The " << what << " is the " << owner->second << ".";
    return own;
  }

 private:
  std::map<const void*, std::string> _owners;
};

TEST_F(WorldArtTest, TheShippedCatalogueHasArtOfItsOwnForEveryMonsterGunAndShot) {
  const WorldArtCatalog& catalog = *WorldArt::Catalog();

  OwnArt monsters;
  // Each stage has a boss, a challenge monster and five normal ones, so 5 * 7 = 35 pictures must
  // all differ.
  for (int stage = 1; stage <= 5; ++stage) {
    std::vector<std::pair<std::string, const StageMonsterArt*>> roster{
        {"boss", catalog.ResolveStageBossMonster(stage, 0)},
        {"challenge monster", catalog.ResolveStageChallengeMonster(stage)}};
    for (int index = 0; index < 5; ++index) {
      roster.emplace_back("monster " + std::to_string(index), catalog.ResolveStageNormalMonster(stage, index));
    }
    for (const auto& [role, art] : roster) {
      // Art that is there but not usable becomes null, so Add reports it as lacking.
      const Texture* picture = WorldArtCatalog::HasUsableMonsterArt(art) ? art->Sprite->GetTexture().get() : nullptr;
      if (monsters.Add("picture of stage " + std::to_string(stage) + "'s " + role, picture)) ExpectPainted(*picture);
    }
  }

  OwnArt prefabs;
  // Examines a prefab the first time it turns up. A shared one is reported as shared and not
  // examined again.
  const auto add = [&](const std::string& what, const Prefab& prefab) {
    const bool own = prefabs.Add(what, prefab.get());
    if (own) ExpectDrawable(prefab);
    return own;
  };
  add("left paw", catalog.LeftHandPrefab);
  add("right paw", catalog.RightHandPrefab);
  add("shell casing", catalog.ShellCasingPrefab);
  for (const WeaponKind kind : EnumValues<WeaponKind>) {
    const ProjectileArtEntry* shots = catalog.ResolveProjectileArt(kind);
    EXPECT_TRUE(shots) << "There is no art of the " << NameOf(kind) << " kind's shots.";
    for (const WeaponGrade grade : EnumValues<WeaponGrade>) {
      const std::string weapon = NameOf(kind) + " " + NameOf(grade);
      const Prefab gun = catalog.ResolveWeaponPrefab(kind, grade);
      if (add(weapon + " gun", gun)) {
        const auto* rig = gun->Root().Get<WeaponArtRig>();
        EXPECT_TRUE(rig && rig->Muzzle()) << "The " << weapon << " gun has no muzzle.";
      }
      // The lack of shot art was reported above, once for the kind. Its guns are still checked in
      // every grade.
      if (!shots) continue;
      const int slot = static_cast<int>(grade);
      add(weapon + " round", shots->ResolveProjectilePrefab(slot));
      add(weapon + " muzzle flash", shots->ResolveMuzzleFlashPrefab(slot));
      add(weapon + " impact", shots->ResolveImpactPrefab(slot));
    }
  }

  // These are of different types, so each is reduced to whether it is there.
  const std::pair<const char*, bool> shared[] = {
      {"EnemySpriteMaterial", bool(catalog.EnemySpriteMaterial)},
      {"DebrisMaterial", bool(catalog.DebrisMaterial)},
      {"AimReticleMaterial", bool(catalog.AimReticleMaterial)},
      {"CoinRewardSprite", bool(catalog.CoinRewardSprite)},
      {"BossStageNodeActiveSprite", bool(catalog.BossStageNodeActiveSprite)},
      {"FloatingNumberFont", bool(catalog.FloatingNumberFont)},
      {"FloatingNumberMaterial", bool(catalog.FloatingNumberMaterial)},
  };
  for (const auto& [field, present] : shared) EXPECT_TRUE(present) << "The catalogue has no " << field << ".";
  EXPECT_THAT(log.Take(LogLevel::Missing), IsEmpty());
}

TEST_F(WorldArtTest, ThemesRotateAndTheirSceneryFallsBackToTheCatalogues) {
  const WorldArtCatalog& catalog = UseCatalog(R"(
      "StageThemes": [{"ThemeName": "A", "TreePrefabs": [{"name": "Oak"}, null], "BossHabitatPrefab": {"name": "Cave"},
                       "AtmosphereProfile": "Art/Atmospheres/Desert"},
                      null, {"ThemeName": "C"}],
      "TreePrefabs": [{"name": "Pine"}, {"name": "Birch"}], "RockPrefabs": [{"name": "Rock"}],
      "TowerPrefab": {"name": "Tower"})");

  // Stage 1 is index 0, and a null theme gives way to the next, so stage 2 gets C. Stage 4 wraps
  // to A and stage 0 wraps back to C. For INT_MIN, one less is -2147483649, which does not fit an
  // int; it divides evenly by 3, hence A.
  const std::pair<int, const char*> stages[] = {{1, "A"}, {2, "C"}, {3, "C"}, {4, "A"}, {0, "C"}, {INT_MIN, "A"}};
  for (const auto& [stage, theme] : stages) EXPECT_EQ(catalog.ResolveStageTheme(stage)->ThemeName, theme) << stage;

  // Index 1 of this theme's trees is null, so the search wraps to Oak. Stage 3 has no trees, and
  // -1 in the catalogue's list means the last, Birch.
  EXPECT_EQ(NameOf(catalog.ResolveStageTreePrefab(1, 1)), "Oak");
  EXPECT_EQ(NameOf(catalog.ResolveStageTreePrefab(3, -1)), "Birch");
  EXPECT_EQ(NameOf(catalog.ResolveStagePropPrefab(1, 2)), "Rock");
  EXPECT_EQ(NameOf(catalog.ResolveStageCloudPrefab(1, 0)), "none");
  EXPECT_EQ(NameOf(catalog.ResolveStageBossHabitatPrefab(1)), "Cave");
  EXPECT_EQ(NameOf(catalog.ResolveStageBossHabitatPrefab(3)), "Tower");
  // Habitats fall back to the catalogue's tower, but challenge towers do not, and a theme without
  // an atmosphere does not borrow one.
  EXPECT_EQ(NameOf(catalog.ResolveStageChallengeTowerPrefab(3)), "none");
  EXPECT_EQ(catalog.ResolveStageAtmosphereProfile(4),
            Resources::Load<StageAtmosphereProfile>("Art/Atmospheres/Desert"));
  EXPECT_FALSE(catalog.ResolveStageAtmosphereProfile(3));
  const WorldArtCatalog& empty = UseCatalog(R"("StageThemes": [null])");
  // With nothing but null themes the search must end after one round.
  EXPECT_FALSE(empty.ResolveStageTheme(1));
  EXPECT_FALSE(empty.ResolveStageAtmosphereProfile(1));
}

TEST_F(WorldArtTest, OlderSceneryIsFoundByKindAndWrapsToAPresentVariant) {
  const WorldArtCatalog& catalog = UseCatalog(R"(
      "TreePrefabs": [{"name": "Pine"}], "RockPrefabs": [null, {"name": "Rock"}],
      "MountainPrefabs": [{"name": "Peak"}, {"name": "Ridge"}], "CloudPrefabs": [null])");

  // Variants wrap both ways: -1 of two mountains is the second and 2 is the first again. Rock 0 is
  // null and moves on to the next. A list of nulls, or a kind past the last, gives nothing.
  const struct {
    WorldPropKind kind;
    int variant;
    const char* prefab;
  } cases[] = {{WorldPropKind::Tree, 5, "Pine"},       {WorldPropKind::Rock, 0, "Rock"},
               {WorldPropKind::Mountain, -1, "Ridge"}, {WorldPropKind::Mountain, 2, "Peak"},
               {WorldPropKind::Cloud, 0, "none"},      {static_cast<WorldPropKind>(4), 0, "none"}};
  for (const auto& [kind, variant, prefab] : cases) {
    EXPECT_EQ(NameOf(catalog.ResolvePropPrefab(kind, variant)), prefab) << static_cast<int>(kind) << " " << variant;
  }
}

TEST_F(WorldArtTest, MonstersFallBackFromTheThemeToOlderContent) {
  WorldArtCatalog& catalog = UseCatalog(R"(
      "StageThemes": [{"NormalMonsters": [{"Sprite": "Art/Effects/Dot"}, {}, {"Sprite": "Art/Effects/Ring"}],
                       "BossMonster": {"Sprite": "Art/Effects/Coin", "WorldHeight": 0}}],
      "EnemySprites": [{"EnemyId": 9}, {"EnemyId": 9, "Sprite": "Art/Effects/Smoke"}],
      "ChallengeEnemyWorldHeight": 3,
      "ChallengeEnemyPrefab": {"children": [
          {"active": false, "components": {"SpriteRenderer": {"sprite": "Art/Effects/Spark"}}}]})");

  // Index 3 wraps to the first theme monster and -1 to the last. Index 1 is empty, so the enemy's
  // id decides: 9 passes over its entry without a sprite and finds Smoke, while 8 finds nothing.
  // The theme's boss has a height of 0 and is unusable, so it falls back too. If both flags are
  // set, the challenge monster wins, and its picture comes from an inactive child.
  const struct {
    int id, index;
    bool boss, challenge;
    const char* picture;
  } cases[] = {{9, 3, false, false, "Dot"},  {9, -1, false, false, "Ring"}, {9, 1, false, false, "Smoke"},
               {8, 1, false, false, "none"}, {9, 0, true, false, "Smoke"},  {9, 0, true, true, "Spark"}};
  for (const auto& [id, index, boss, challenge, picture] : cases) {
    EXPECT_EQ(NameOf(catalog.ResolveEnemySprite(1, id, index, boss, challenge)), picture);
  }
  EXPECT_EQ(catalog.ResolveStageChallengeMonster(1)->WorldHeight, 3);
  // The challenge art follows the prefab, so nothing made from the earlier one may linger.
  catalog.ChallengeEnemyPrefab = nullptr;
  EXPECT_FALSE(catalog.ResolveStageChallengeMonster(1));
}

TEST_F(WorldArtTest, GunsAndShotsFallBackWithinTheirKind) {
  const WorldArtCatalog& catalog = UseCatalog(R"(
      "WeaponPrefabs": [{"Kind": "Shotgun", "Grade": "S"}, {"Kind": "Shotgun", "Grade": "C", "Prefab": {"name": "C"}},
                        {"Kind": "Shotgun", "Grade": "A", "Prefab": {"name": "A"}}],
      "ProjectilePrefabs": [{"Kind": "Piercing", "ImpactPrefab": {"name": "Any"},
                             "ImpactPrefabsByGrade": [{"name": "D"}, null]}])");
  EXPECT_EQ(NameOf(catalog.ResolveWeaponPrefab(WeaponKind::Shotgun, WeaponGrade::A)), "A");
  // The S entry has no prefab, so the first gun of the kind that has one is taken, in list order:
  // C, not the nearer grade A. A kind without guns borrows none from another.
  EXPECT_EQ(NameOf(catalog.ResolveWeaponPrefab(WeaponKind::Shotgun, WeaponGrade::S)), "C");
  EXPECT_EQ(NameOf(catalog.ResolveWeaponPrefab(WeaponKind::Single)), "none");

  const ProjectileArtEntry* art = catalog.ResolveProjectileArt(WeaponKind::Piercing);
  ASSERT_TRUE(art);
  // Grade -1 is clamped to the first entry. Grade 1 has a null entry and takes the prefab meant
  // for any grade.
  EXPECT_EQ(NameOf(art->ResolveImpactPrefab(-1)), "D");
  EXPECT_EQ(NameOf(art->ResolveImpactPrefab(1)), "Any");
  EXPECT_EQ(NameOf(art->ResolveImpactPrefab(7)), "Any");
  // Kind and grade are each clamped to their last value, which gives the highest slot, so the
  // result can be used as an index.
  EXPECT_EQ(WeaponGradeEffectMaterials::EffectSlot(WeaponKind{9}, WeaponGrade{7}), 19);
  EXPECT_EQ(WeaponGradeEffectMaterials::EffectSlot(WeaponKind{-1}, WeaponGrade::D), 0) << "a kind below the first";
}

TEST_F(WorldArtTest, AGunOfAKindThatThereIsNotIsShapedAsThePistolWhoseMuzzleItHas) {
  Node& gun = Node::Create("Gun");
  BuildWeaponSilhouette(gun, WeaponKind{9}, Color::White);
  EXPECT_TRUE(gun.Find("RevolverChamber") && gun.Find("Barrel") && gun.Find("MuzzleRing"));
  // Shape and muzzle depth must fall back to the same kind, or the flash would appear away from
  // the barrel's end.
  EXPECT_EQ(WeaponMuzzleDepth(WeaponKind{9}), WeaponMuzzleDepth(WeaponKind::Single));
}

TEST_F(WorldArtTest, APaletteTintsOnePawAndLetsGoOfThePreviousOne) {
  Node* const shipped = WorldArt::InstantiatePrefab(WorldArt::Catalog()->LeftHandPrefab, nullptr, " ");
  ASSERT_TRUE(shipped && shipped->Get<FirstPersonHandArtRig>()) << "There is no left paw with its rig.";
  Node& paw = *shipped;
  for (const char* piece : {"Fur", "Sleeve", "Toes"}) {
    // Checked up front, because materialOf below does not test for null.
    ASSERT_TRUE(paw.Find(piece) && paw.Find(piece)->Get<Renderer>()) << "The left paw has no " << piece << ".";
  }
  auto& rig = *paw.Get<FirstPersonHandArtRig>();
  const auto materialOf = [&](const char* piece) { return paw.Find(piece)->Get<Renderer>()->GetMaterial(); };
  const MaterialRef shared = materialOf("Fur");
  const Color sharedColor = shared->MainColor();

  rig.ApplyPalette(Color::White, Color::White);
  // Held weakly, to see whether the second palette frees the copies made for the first. Otherwise
  // each change of palette would leave materials behind.
  const std::weak_ptr<Material> previous = materialOf("Fur");
  rig.ApplyPalette(Color::Black, Color::Hex(0x0000FF));

  EXPECT_TRUE(previous.expired());
  EXPECT_EQ(materialOf("Fur")->Name(), "PawFur_RuntimePalette");
  EXPECT_EQ(materialOf("Fur")->MainColor(), Color::Black);
  EXPECT_EQ(materialOf("Sleeve")->MainColor(), Color::Hex(0x0000FF));
  // The toes are tinted as well, in a colour that is neither of the two passed in.
  EXPECT_EQ(ToHexRgb(materialOf("Toes")->MainColor()), "130C09");
  // The tint goes to copies. The shared material must keep its colour, since other paws use it.
  EXPECT_EQ(shared->MainColor(), sharedColor);
}

TEST_F(WorldArtTest, AModelledHealthBarShrinksToTheLeftInFrontOfTheWorld) {
  const WorldArtCatalog& catalog = UseCatalog(R"("EnemyHealthBarPrefab": {
      "components": {"WorldHealthBarRig": {"fill": "Fill"}},
      "children": [{"name": "Fill", "scale": [2, 1, 1], "components": {"MeshRenderer":
          {"material": {"shader": "Shaders/Solid", "properties": {"_BaseColor": "#00FF00"}}}}}]})");
  Node* const made = WorldArt::InstantiatePrefab(catalog.EnemyHealthBarPrefab, nullptr);
  ASSERT_TRUE(made && made->Get<WorldHealthBarRig>());
  Node& bar = *made;
  bar.Get<WorldHealthBarRig>()->SetFraction(0.5);
  // A second call must start from the full width of 2, not from the width left by the first: 2 *
  // 0.25 = 0.5. The centre moves to -(2 - 0.5) / 2 = -0.75, which keeps the left edge at -1.
  bar.Get<WorldHealthBarRig>()->SetFraction(0.25);

  const Node& fill = bar.Child(0);
  EXPECT_EQ(fill.LocalScale(), Vec3(0.5, 1, 1));
  EXPECT_EQ(fill.LocalPosition(), Vec3(-0.75, 0, 0));
  const Material& material = *fill.Get<Renderer>()->GetMaterial();
  // The fill's material is replaced by one with the bar's own shader, and its _BaseColor is
  // carried over to _Color.
  EXPECT_EQ(material.GetShader()->Path(), "Shaders/WorldHealthBar");
  EXPECT_EQ(material.GetColor("_Color"), Color::Hex(0x00FF00));
}

TEST_F(WorldArtTest, BuiltInShapesAreClampedAndFaceOutward) {
  // The second blob and the cone ask for too few sides to make a solid. They are raised to a
  // minimum, and still have 60 and 18 vertices.
  const struct {
    Node& node;
    int vertices;
    Vec3 inside;
  } cases[] = {{SoftLaunchVisual::CreateFacetedBlob("Blob", 10, 4, 0.62, 0.055), 180, {0, 0, 0}},
               {SoftLaunchVisual::CreateFacetedBlob("Blob", 3, 1, 0, 1), 60, {0, 0, 0}},
               {SoftLaunchVisual::CreateCone("Cone", 2), 18, {0, 0.2, 0}}};
  for (const auto& [node, vertices, inside] : cases) {
    const Mesh& mesh = *node.Get<MeshRenderer>()->GetMesh();
    EXPECT_THAT(mesh.Vertices(), SizeIs(vertices));
    for (const MeshVertex& vertex : mesh.Vertices())
      EXPECT_GT(glm::dot(vertex.Normal(), vertex.Position() - inside), 0);
  }
}

TEST_F(WorldArtTest, SolidMaterialsFallBackFromTheTemplateToAShaderToTheErrorShader) {
  const auto create = [] { return SoftLaunchVisual::CreateMaterial(Color::Hex(0xFF0000), 0.5); };
  // The strength of 0.5 scales all four channels of red, alpha included.
  EXPECT_EQ(create()->GetColor("_EmissionColor"), (Color{0.5f, 0, 0, 0.5f}));
  EXPECT_EQ(create()->GetFloat("_Bend"), 0);

  // Each of these takes away one more source, and the earlier ones stay gone. Without the template
  // the solid shader is used, then the unlit one, which still shows the colour, and at last the
  // error shader.
  Resources::Provide<Material>("Art/RuntimeSolidLit", nullptr);
  EXPECT_EQ(create()->GetShader()->Path(), "Shaders/Solid");
  Resources::Provide<Shader>("Shaders/Solid", nullptr);
  EXPECT_EQ(create()->MainColor(), Color::Hex(0xFF0000));
  Resources::Provide<Shader>("Shaders/Unlit", nullptr);
  EXPECT_EQ(create()->GetShader(), Shader::Error());
  // Falling back is silent. An error is logged only when no shader is left.
  EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("SoftLaunchVisual: no usable shader for runtime primitives."));
}

}  // namespace
}  // namespace cindervale::test
