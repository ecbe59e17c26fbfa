/*
 * Checks what the battle view shows for damage, rewards, hits and shots, and how those pieces
 * move, expire and are reused. Tests call the view directly or damage spawned enemies, advance
 * frames, then look up nodes by name or layer. Many expected positions are compared through the
 * camera, because pieces on a canvas must line up with points in the world. Later tests take away
 * the catalogue, the camera and finally the view, and the battle must go on.
 */
#include "engine/canvas/fade_group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text_label.h"
#include "engine/core/time.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite.h"
#include "support/battle_fixture.h"
#include "world/battle_view/battle_widgets.h"

namespace cindervale::test {
namespace {

using namespace world;
using testing::IsEmpty;
using testing::SizeIs;

class BattleViewTest : public BattleTest {
 protected:
  // Leaves out inactive nodes, so pooled pieces waiting for reuse are not counted.
  static std::vector<Node*> Showing(std::string_view layer) {
    return NodesNamed("", Search::ActiveOnly, NodeNamed(layer));
  }
  static const TextLabel& LabelIn(const Node& node) { return *node.GetInChildren<TextLabel>(); }
};

TEST_F(BattleViewTest, DamageNumbersAlternateSidesThroughThreeLanes) {
  // Zero damage shows nothing, so the eight calls leave seven numbers.
  view.ShowDamage({0, 0, 10}, 0.0f, false);
  for (int i = 0; i < 7; ++i) view.ShowDamage({0, 0, 10}, 1500.0f, i == 6);
  const std::vector<Node*> pops = NodesNamed("DamagePop");
  ASSERT_THAT(pops, SizeIs(7));
  EXPECT_EQ(LabelIn(*pops[0]).Text(), InfiniteNumber::FromDouble(1500).ToString());
  EXPECT_EQ(LabelIn(*pops[6]).FontSize(), 52);

  Step(0.19);
  Step(0.19);
  // Each pair of numbers uses the same distance on opposite sides, and the next pair stands 0.15
  // further out.
  const double sideways[] = {-0.665, 0.665, -0.815, 0.815, -0.965, 0.965};
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(pops[i]->Position().x, sideways[i], 1e-6);
  EXPECT_THAT(pops[0]->Position(), IsAt(Vec3(-0.665, 0.22 + 0.09 + 0.72, 10)));

  // At 0.8 s in total the six ordinary numbers are gone, while the flagged one lasts longer.
  RunFor(0.42);
  EXPECT_THAT(NodesNamed("DamagePop"), SizeIs(1));
}

// The side buttons stand over the fight's edges, and a number behind them or past the screen cannot be read.
TEST_F(BattleViewTest, NumbersOfEnemiesAtTheEdgesStayInTheMiddleOfTheScreen) {
  for (const double x : {-3.2, 3.2}) {
    for (int i = 0; i < 4; ++i) view.ShowDamage({x, 0, 10}, 123456.0f, i == 3);
  }
  for (int frame = 0; frame < 40; ++frame) {
    Step(1.0 / 60);
    for (const Node* pop : NodesNamed("DamagePop")) {
      const double seen = camera.WorldToViewport(pop->Position()).x;
      // Half the label's width in world units, with the pop's current scale included, divided by
      // the width the camera sees at distance 10. That makes it a fraction of the screen,
      // comparable with seen.
      const double halfWidth = LabelIn(*pop).PreferredSize(LabelIn(*pop).Text()).x * WorldCanvasScale / 2 *
                               pop->LocalScale().x / (2 * camera.HalfExtents().x * 10);
      EXPECT_GE(seen - halfWidth, 0.2 - 1e-6);
      EXPECT_LE(seen + halfWidth, 0.8 + 1e-6);
    }
  }
}

TEST_F(BattleViewTest, RewardPopsOfEnemiesAtTheEdgesStayInTheMiddleOfTheScreen) {
  for (const double x : {-3.2, 3.2}) view.ShowCoinReward({x, 0, 10}, {x, 0, 10}, 123456, false);
  const Rect screen = NodeNamed("RewardIconLayer").Get<CanvasRect>()->ScreenRect();
  for (int frame = 0; frame < 40; ++frame) {
    Step(1.0 / 60);
    for (const char* layer : {"RewardIconLayer", "RewardTextLayer"}) {
      for (const Node* pop : Showing(layer)) {
        const Rect seen = pop->Get<CanvasRect>()->ScreenRect();
        // Both edges of each piece must lie in the middle 60%: on a layer 1000 wide starting at 0,
        // between 200 and 800.
        EXPECT_GE(seen.min.x, screen.min.x + 0.2 * screen.Size().x - 1e-6) << layer;
        EXPECT_LE(seen.max.x, screen.min.x + 0.8 * screen.Size().x + 1e-6) << layer;
      }
    }
  }
}

TEST_F(BattleViewTest, ANumberFollowsItsEnemyAndStaysWhereThatWasLast) {
  EnemyActor& enemy = Spawn({.at = {0, 0, 30}});
  enemy.TakeDamage(1.0f, false);
  enemy.CreepTowardPlayer(1, 0);
  // The number needs this frame to follow the enemy's move before the enemy is destroyed. It then
  // rests at 25.5 instead of the depth of 30 where the hit landed.
  Step();
  enemy.GetNode().Destroy();
  RunFor(0.1);
  EXPECT_NEAR(NodeNamed("DamagePop").Position().z, 25.5, 1e-6);
}

TEST_F(BattleViewTest, PoolsAreCappedAndDropWhatWasDestroyed) {
  for (int i = 0; i < 100; ++i) view.ShowDamage({0, 0, 10}, 1.0f, false);
  RunFor(1);
  const std::vector<Node*> idle = NodesNamed("DamagePop", Search::IncludeInactive);
  ASSERT_THAT(idle, SizeIs(96));
  // Odd entries lose the whole node and even ones just their first child, so idle[0] is the one
  // pop left intact.
  for (int i = 1; i < 96; ++i) (i % 2 ? *idle[i] : idle[i]->Child(0)).Destroy();
  Step();

  view.ShowDamage({0, 0, 10}, 7.0f, false);
  // Handles pending destruction without letting time pass. The damaged pops are gone and the
  // intact one was reused, with its faded alpha set back to 1.
  Step(0);
  ASSERT_THAT(NodesNamed("DamagePop", Search::IncludeInactive), testing::ElementsAre(idle[0]));
  EXPECT_EQ(idle[0]->Get<FadeGroup>()->Alpha(), 1);

  // A reward consists of several linked pieces. Losing any one of these three must clear the rest
  // instead of leaving orphans in a layer.
  for (const char* piece : {"RewardPop", "RewardTextPop", "Money"}) {
    view.ShowReward({0, 0, 10}, 3);
    NodeNamed(piece).Destroy();
    RunFor(0.05);
    EXPECT_EQ(NodeNamed("RewardIconLayer").ChildCount() + NodeNamed("RewardTextLayer").ChildCount(), 0) << piece;
  }
}

TEST_F(BattleViewTest, HitParticlesSprayFromThePointOnScreenAndFreezeWithTheGame) {
  view.ShowHitParticles({1, 2, 10}, Color::Black, false);
  ASSERT_THAT(Showing("HitParticleLayer"), SizeIs(6));
  const CanvasRect& first = *Showing("HitParticleLayer")[0]->Get<CanvasRect>();
  EXPECT_THAT(first.ScreenRect().Center(), IsAt(Vec2(camera.WorldToScreen({1, 2, 10}))));

  const Vec2 origin = first.AnchoredPosition();
  Step(0.1);
  Time::SetScale(0);
  RunFor(1);
  // The distance covered in the first 0.1 s; the second spent at time scale 0 adds nothing.
  EXPECT_THAT(first.AnchoredPosition() - origin, IsAt(Vec2(7.8, 1.3)));

  Time::SetScale(1);
  RunFor(0.25);
  view.ShowHitParticles({1, 2, 10}, Color::Black, true);
  EXPECT_THAT(Showing("HitParticleLayer"), SizeIs(9));
  // The six spent particles are reused and three are added. Without reuse the layer would hold 15.
  EXPECT_EQ(NodeNamed("HitParticleLayer").ChildCount(), 9);
}

TEST_F(BattleViewTest, ACoinLandsOnTheBentRoadAndIsCollectedAtTheBottomOfTheScreen) {
  BendRoad(0.001, 10);
  view.ShowCoinReward({1, 0, 10}, {1, 0, 10}, 25, false);
  EXPECT_EQ(LabelIn(NodeNamed("RewardTextPop")).Text(), "+25");
  ASSERT_THAT(Showing("CoinLootLayer"), SizeIs(1));
  const Node& coin = *Showing("CoinLootLayer")[0];
  EXPECT_THAT(coin.Position(), IsAt(Vec3(1, 0.75, 10)));

  RunFor(0.7);
  EXPECT_THAT(coin.Position(), IsAt(Vec3(1, 0.12, 10)));
  // Landed but not yet collected: the drop has sounded and the collection has not.
  EXPECT_EQ(TimesHeard(Sfx::CoinDrop), 1);
  EXPECT_EQ(TimesHeard(Sfx::CoinCollect), 0);

  while (coin.IsActiveSelf()) Step(0.001);
  // The loop above stops when the coin turns inactive. Its 1 ms steps keep this last position
  // close to the collection point.
  const Vec3 seen = camera.WorldToViewport(coin.Position());
  EXPECT_NEAR(seen.x, 0.5, 0.01);
  EXPECT_NEAR(seen.y, 0.09, 0.03);
  EXPECT_EQ(TimesHeard(Sfx::CoinCollect), 1);
  EXPECT_THAT(NodesNamed("RewardTextPop"), IsEmpty());
}

TEST_F(BattleViewTest, ABossScattersTenCoinsWhichNeedNoCatalogue) {
  UseCatalog("");
  view.ShowCoinReward({0, 0, 10}, {0, 0, 10}, 25, true);
  RunFor(0.7);
  const std::vector<Node*> coins = Showing("CoinLootLayer");
  ASSERT_THAT(coins, SizeIs(10));
  // The first and last coins land near the two ends of the row; the tolerance of 0.18 leaves room
  // for scatter.
  EXPECT_NEAR(coins.front()->Position().x, -1.58, 0.18);
  EXPECT_NEAR(coins.back()->Position().x, 1.58, 0.18);
  EXPECT_NEAR(coins.front()->Position().y, 0.4375 * 0.44, 1e-6);
  EXPECT_EQ(coins.front()->Get<Image>()->GetSprite()->Name(), "UI4_Icon_Money");
}

TEST_F(BattleViewTest, AHitOnThePlayerReddensTheEdgesInRealTimeAndTaps) {
  struct Motor : ui::HapticsDevice {
    void Tap() override { ++taps; }
    int taps = 0;
  };
  const auto motor = std::make_shared<Motor>();
  ui::RuntimeHaptics::Install(motor);
  // Providing no catalogue makes the built-in feedback values apply. The cache must be reset
  // afterwards, or an earlier catalogue could still be used.
  Resources::Provide<ui::UiMotionCatalog>(ui::UiMotionCatalog::ResourcesPath, nullptr);
  ui::UiMotionCatalog::ResetRuntimeCache();
  Time::SetScale(0);

  view.ShowPlayerHit();
  const Image& edge = *NodeNamed("PlayerHitFlash").Get<Image>();
  const auto alphaAt = [&](int x, int y) -> int {
    // Reads the alpha byte of a texture 128 pixels wide with four bytes per pixel: (40, 64) is at
    // (64 * 128 + 40) * 4 + 3 = 32931.
    return edge.GetSprite()->GetTexture()->Pixels()[(y * 128 + x) * 4 + 3];
  };
  EXPECT_EQ(alphaAt(0, 0), 255);
  EXPECT_EQ(alphaAt(40, 64), 0);
  EXPECT_EQ(alphaAt(10, 64), 169) << "eased, then weakened by the softness";
  EXPECT_EQ(alphaAt(30, 30), 18) << "two faint edges add up in a corner";

  Step(0.06);
  Step(0.12);
  // Game time is stopped, so this fade to 0.54 proves that the flash runs on real time.
  EXPECT_NEAR(edge.GetColor().a, 0.72 * 0.75, 1e-6);
  view.ShowPlayerHit();
  Step(0.05);
  view.ShowPlayerHit();
  EXPECT_FLOAT_EQ(edge.GetColor().a, 0.72f);
  // Three hits give two taps: the third came just 0.05 s after the second, while the second came
  // 0.18 s after the first.
  EXPECT_EQ(motor->taps, 2);

  // Counted from the third hit, which restarted the flash: still visible after 0.27 s and gone by
  // 0.33 s.
  RunFor(0.27);
  EXPECT_TRUE(edge.GetNode().IsActiveSelf());
  RunFor(0.06);
  EXPECT_FALSE(edge.GetNode().IsActiveSelf());

  WriteAsset("Motion.json", R"({"playerHitFeedback": {"ClearFraction": 1.2, "EdgeSoftness": 0}})");
  Resources::Provide(ui::UiMotionCatalog::ResourcesPath, ui::UiMotionCatalog::LoadResource("Motion"));
  ui::UiMotionCatalog::ResetRuntimeCache();
  view.ShowPlayerHit();
  // The centre of column 0 lies about 0.992 of the way from the middle to the edge and that of
  // column 1 about 0.977, so a clear part of 0.99 leaves just the outermost column tinted.
  EXPECT_EQ(alphaAt(0, 64), 207) << "at most 0.99 of each axis stays clear";
  EXPECT_EQ(alphaAt(1, 64), 0);
  EXPECT_EQ(alphaAt(127, 127), 229) << "the softness is at least 0.1";
  // Keeps this test's settings out of later tests, which share the static cache.
  ui::UiMotionCatalog::ResetRuntimeCache();
}

TEST_F(BattleViewTest, TracersStartFromAlternateSidesAndFadeAway) {
  for (int i = 0; i < 2; ++i) view.PlayShot({0, 1, 10}, WeaponKind::Single);
  const auto lines = Scene::Root().GetAllInChildren<LineRenderer>();
  // The two starting points mirror each other about the screen's centre, 0.12 to either side.
  EXPECT_THAT(camera.WorldToViewport(lines.at(0)->start.position), IsAt(Vec3(0.38, 0.19, 0.72)));
  EXPECT_THAT(camera.WorldToViewport(lines.at(1)->start.position), IsAt(Vec3(0.62, 0.19, 0.72)));
  RunFor(0.12);
  EXPECT_THAT(NodesNamed("WorldTracer"), IsEmpty());
}

TEST_F(BattleViewTest, ItSeesThroughTheCameraItIsGivenWhicheverIsMain) {
  Camera& other = Node::Create("Other").Add<Camera>();
  other.GetNode().SetPosition({5, 9, -3});
  // The other camera becomes the main one and stands elsewhere, so a view that asked for the main
  // camera would misplace both the particle and the tracer.
  camera.isMain = false;
  ASSERT_EQ(Camera::Main(), &other);

  view.ShowHitParticles({1, 2, 10}, Color::Black, false);
  const CanvasRect& particle = *Showing("HitParticleLayer").at(0)->Get<CanvasRect>();
  EXPECT_THAT(particle.ScreenRect().Center(), IsAt(Vec2(camera.WorldToScreen({1, 2, 10}))));
  view.PlayShot({0, 1, 10}, WeaponKind::Single);
  const LineRenderer& tracer = *Scene::Root().GetAllInChildren<LineRenderer>().at(0);
  EXPECT_THAT(camera.WorldToViewport(tracer.start.position), IsAt(Vec3(0.38, 0.19, 0.72)));
}

TEST_F(BattleViewTest, TheBattleGoesOnWithoutACameraAndThenWithoutAView) {
  camera.SetEnabled(false);
  // First of three kills, made while the camera is disabled.
  Spawn({.health = 1}).TakeDamage(1.0f, true);
  view.ShowCoinReward({0, 0, 10}, {0, 0, 10}, 25, false);
  EnemyActor& survivor = Spawn({});
  RunFor(1.2);

  view.Destroy();
  Step();
  EXPECT_FALSE(SoftLaunchBattleView::Instance());
  EXPECT_THAT(NodesNamed("WorldCoinCanvas"), IsEmpty());
  // The survivor was spawned while the view existed and is killed after it is gone, the next enemy
  // lives entirely without one, and both kills must still count.
  survivor.TakeDamage(100.0f, false);
  Spawn({.health = 1}).TakeDamage(1.0f, false);
  RunFor(0.2);
  EXPECT_EQ(kills, 3);
}

}  // namespace
}  // namespace cindervale::test
