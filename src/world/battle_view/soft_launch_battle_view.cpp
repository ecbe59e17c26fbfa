/*
 * Builds the canvases of the battle and turns its events into effects on them. OnWake makes three
 * world-space canvases and two overlays, and the Show methods then hand their arguments to the
 * FloatingLayer of the effect in question, which reuses or builds it. Effects for the overlay
 * first go through Project, while damage numbers and coins receive world points and the camera.
 * Sequence counters in Effects tell one hit, number or burst from the next.
 */
#include "world/battle_view/soft_launch_battle_view.h"

#include "engine/canvas/canvas.h"
#include "engine/io/resources.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "widgets/runtime_haptics.h"
#include "widgets/ui_motion_catalog.h"
#include "world/art/world_art.h"
#include "world/battle_view/battle_widgets.h"
#include "world/battle_view/coin_loot.h"
#include "world/battle_view/damage_pop.h"
#include "world/battle_view/damage_text_target.h"
#include "world/battle_view/enemy_billboards.h"
#include "world/battle_view/floating_layer.h"
#include "world/battle_view/hit_particle.h"
#include "world/battle_view/player_hit_flash.h"
#include "world/battle_view/reward_pop.h"
#include "world/battle_view/world_tracer.h"

namespace cindervale::world {
namespace {

constexpr Vec2 ReferenceSize{1080, 1920};
constexpr double OverlayHeightMatch = 0.55;

// In the world, coins lie under the health bars and those under the damage numbers. On the screen,
// the red edge lies over the other effects.
constexpr int CoinOrder = 18;
constexpr int HealthBarOrder = 19;
constexpr int DamageOrder = 20;
constexpr int EffectOverlayOrder = 20;
constexpr int PlayerHitOverlayOrder = 90;

constexpr std::string_view GemSpritePath = "Sprites/UI/Icon_Money_v2";
constexpr Color GemColor = Color::Hex(0x52C94F);
constexpr double RewardPopHeight = 1.1;

Handle<SoftLaunchBattleView> instance;

// Tries the catalogue, then the screen's icon, then the gem sprite. The ratio is changed only for
// the last two, so a sprite from the catalogue keeps the default of CoinBurst. The sprite can
// still be null afterwards, which ShowCoinReward checks.
void LoadCoinRewardSprite(CoinBurst& burst) {
  if (const auto& catalog = WorldArt::Catalog()) burst.sprite = catalog->CoinRewardSprite;
  if (burst.sprite) return;

  // The screen's icons have a margin around them.
  burst.bottomToCenterRatio = 0.4375;
  burst.sprite = Resources::Find<Sprite>("Sprites/UI/V4/UI4_Icon_Money");
  if (!burst.sprite) burst.sprite = Resources::Load<Sprite>(GemSpritePath);
}

}  // namespace

// Everything that lives in the scene is held by handle, because it can be destroyed before the
// view is. That is why the methods test a handle before they use it.
struct SoftLaunchBattleView::Effects {
  std::vector<Handle<Node>> canvases;
  Handle<Node> healthBarLayer;
  Handle<Node> enemyLayer;
  Handle<CanvasRect> effectLayer;
  Handle<FloatingLayer<DamagePop>> damagePops;
  Handle<FloatingLayer<HitParticle>> hitParticles;
  Handle<FloatingLayer<RewardPop>> rewardPops;
  Handle<FloatingLayer<CoinLoot>> coinLoot;
  Handle<PlayerHitFlash> playerHitFlash;
  EnemyBillboards billboards;
  EffectSurroundings around;

  std::uint32_t damagePopSequence = 0;
  std::uint32_t hitParticleSequence = 0;
  std::uint32_t coinBurstSequence = 0;
  // Only its parity counts, and wrapping round from the highest value to 0 keeps odd and even
  // alternating.
  std::uint32_t shotSide = 0;

  Node& AddCanvas(std::string name, Node& host, CanvasSpace space, int sortingOrder) {
    CanvasRect& rect = CanvasRect::Create(std::move(name), host);
    Node& node = rect.GetNode();
    // A world canvas has a fixed size: at 0.01 world units to the unit, 1080 by 1920 comes to 10.8
    // by 19.2 under an unscaled host. An overlay is fitted to the screen by its scaler instead.
    if (space == CanvasSpace::World) {
      rect.SetSizeDelta(ReferenceSize);
      node.SetLocalScale(WorldCanvasScale);
    } else {
      node.Add<ScreenScaler>(ReferenceSize, OverlayHeightMatch);
    }
    node.Add<Canvas>(space, sortingOrder);
    // OnDestroy goes by this list, so a canvas made in another way would not be taken down with
    // the view.
    canvases.emplace_back(node);
    return node;
  }

  void BuildWorldCanvases(Node& host) {
    Node& health = AddCanvas("WorldHealthCanvas", host, CanvasSpace::World, HealthBarOrder);
    healthBarLayer = CreateLayer("WorldHealthBarLayer", health);
    Node& damage = AddCanvas("WorldDamageCanvas", host, CanvasSpace::World, DamageOrder);
    damagePops = CreateLayer("WorldDamageTextLayer", damage).Add<FloatingLayer<DamagePop>>();
    Node& coins = AddCanvas("WorldCoinCanvas", host, CanvasSpace::World, CoinOrder);
    coinLoot = CreateLayer("CoinLootLayer", coins).Add<FloatingLayer<CoinLoot>>();
  }

  void BuildOverlays(Node& host) {
    Node& overlay = AddCanvas("WorldEffectCanvas", host, CanvasSpace::Overlay, EffectOverlayOrder);
    enemyLayer = CreateLayer("LegacyEnemyLayer", overlay);
    // Matches the initial false of `_usesCanvasEnemies`; UseCanvasEnemiesForTests changes the two
    // together.
    enemyLayer->SetActive(false);

    Node& effects = CreateLayer("EffectLayer", overlay);
    effectLayer = effects.Get<CanvasRect>();
    hitParticles = CreateLayer("HitParticleLayer", effects).Add<FloatingLayer<HitParticle>>();
    rewardPops = CreateLayer("RewardIconLayer", effects).Add<FloatingLayer<RewardPop>>();
    // It must be a sibling of the icon layer and carry this name, or RewardPop::Build does not
    // find it. Being made after the icon layer puts all numbers on top of all icons.
    CreateLayer(RewardPop::TextLayerName, effects);
    CreateLayer("PixelWeaponLayer", overlay).SetActive(false);

    Node& edge = AddCanvas("PlayerHitEffectCanvas", host, CanvasSpace::Overlay, PlayerHitOverlayOrder);
    playerHitFlash = PlayerHitFlash::Build(edge, PlayerHitFeedback());
  }
};

SoftLaunchBattleView::SoftLaunchBattleView() : _effects(std::make_unique<Effects>()) {}
SoftLaunchBattleView::~SoftLaunchBattleView() = default;

SoftLaunchBattleView* SoftLaunchBattleView::Instance() { return instance.Get(); }

void SoftLaunchBattleView::UseSurroundings(const EffectSurroundings& around) { _effects->around = around; }

const ui::UiPlayerHitFeedbackProfile& SoftLaunchBattleView::PlayerHitFeedback() {
  const ui::UiMotionCatalog* catalog = ui::UiMotionCatalog::Default();
  return catalog ? catalog->ResolvePlayerHitFeedback() : ui::UiMotionCatalog::FallbackPlayerHitFeedback;
}

// Until this has run the handles are empty, and the Show methods return without showing anything.
void SoftLaunchBattleView::OnWake() {
  instance = this;
  _effects->BuildWorldCanvases(GetNode());
  _effects->BuildOverlays(GetNode());
}

void SoftLaunchBattleView::OnDestroy() {
  // A newer view may have taken the place already, and the end of an older one must not clear it.
  if (instance == this) instance = nullptr;
  for (const Handle<Node>& canvas : _effects->canvases) {
    if (canvas) canvas->Destroy();
  }
}

void SoftLaunchBattleView::ShowPlayerHit() {
  if (!_effects->playerHitFlash) return;
  _effects->playerHitFlash->Play(PlayerHitFeedback());
  ui::RuntimeHaptics::PlayLightImpact();
}

void SoftLaunchBattleView::ShowDamage(DamageTextTarget* target, const Vec3& worldPosition, InfiniteNumber amount,
                                      bool critical) {
  // Returning before the counter is advanced means that an amount of zero uses up no sequence
  // number.
  if (!_effects->damagePops || !amount.IsPositive()) return;
  _effects->damagePops->Show(_effects->around.camera, target, worldPosition, FormatDamage(amount), critical,
                             _effects->damagePopSequence++);
}

void SoftLaunchBattleView::ShowDamage(DamageTextTarget* target, InfiniteNumber amount, bool critical) {
  // Without a target there is no point to show the number at, so nothing appears.
  if (target) ShowDamage(target, target->DamageTextPoint(), amount, critical);
}

void SoftLaunchBattleView::ShowHitParticles(const Vec3& worldPosition, Color targetColor, bool critical) {
  if (!_effects->hitParticles) return;
  // Projected once and numbered once for the whole spray: the chips share origin and sequence and
  // differ by index alone.
  const HitSpray spray{Project(worldPosition), targetColor, critical, _effects->hitParticleSequence++};
  for (int i = 0; i < spray.Count(); ++i) _effects->hitParticles->Show(spray, i);
}

void SoftLaunchBattleView::ShowReward(const Vec3& worldPosition, std::int64_t amount) {
  ShowReward(worldPosition, amount, Resources::Load<Sprite>(GemSpritePath), GemColor, 0);
}

void SoftLaunchBattleView::ShowReward(const Vec3& worldPosition, std::int64_t amount, const SpriteRef& iconSprite,
                                      Color amountColor, double iconSize) {
  if (!_effects->rewardPops) return;
  // The lift is made in world units before projecting, so it looks smaller on the screen the
  // farther away the enemy is.
  const Vec2 point = Project(worldPosition + AxisUp * RewardPopHeight);
  _effects->rewardPops->Show(point, amount, iconSprite, amountColor, iconSize);
}

void SoftLaunchBattleView::ShowCoinReward(const Vec3& worldPosition, const Vec3& groundWorldPosition,
                                          std::int64_t amount, bool lavish) {
  CoinBurst burst{.enemyPosition = worldPosition,
                  .ground = groundWorldPosition,
                  .lavish = lavish,
                  .overlay = _effects->effectLayer,
                  .camera = _effects->around.camera,
                  .audio = _effects->around.audio};
  LoadCoinRewardSprite(burst);
  // The pop comes before the check below, so the amount is shown even when no coin can drop. It
  // uses the same sprite as the coins, at their size on the screen.
  ShowReward(worldPosition, amount, burst.sprite, Gold, CoinLoot::CoinScreenSize);
  if (!burst.overlay || !burst.sprite || !_effects->coinLoot) return;

  // Taken once for the burst and only when coins do drop; the index tells its coins apart.
  burst.sequence = _effects->coinBurstSequence++;
  for (int i = 0; i < burst.Count(); ++i) _effects->coinLoot->Show(burst, i);
}

void SoftLaunchBattleView::PlayShot(const Vec3& targetWorld, WeaponKind kind) {
  const Camera* camera = _effects->around.LiveCamera();
  if (!camera) return;
  // Shots leave by turns from left and right of the middle, each 0.12 of the screen's width away
  // from it, starting on the left.
  const double across = _effects->shotSide++ % 2 == 0 ? 0.38 : 0.62;
  WorldTracer::Spawn(camera->ViewportToWorld({across, 0.19, 0.72}), targetWorld, kind);
}

Vec2 SoftLaunchBattleView::Project(const Vec3& worldPosition) const {
  const Camera* camera = _effects->around.LiveCamera();
  if (!camera || !_effects->effectLayer) return {0, 0};
  // Zero is the middle of the overlay, so a point that cannot be converted ends up there.
  return _effects->effectLayer->ScreenToLocal(Vec2(camera->WorldToScreen(worldPosition))).value_or(Vec2(0));
}

double SoftLaunchBattleView::PerspectiveScale(double depth, bool boss) {
  // Shrinks evenly from 0.94 at depth 9.5 to 0.6 at depth 25. Halfway, at 17.25, a monster gets
  // 0.77 and a boss 1.06 times that, about 0.82.
  return (boss ? 1.06 : 1) * Lerp(0.94, 0.6, InverseLerp(9.5, 25, depth));
}

Node* SoftLaunchBattleView::HealthBarLayer() const { return _effects->healthBarLayer.Get(); }

Node* SoftLaunchBattleView::EnemyLayer() const { return _effects->enemyLayer.Get(); }

void SoftLaunchBattleView::UseCanvasEnemiesForTests(bool use) {
  _usesCanvasEnemies = use;
  if (_effects->enemyLayer) _effects->enemyLayer->SetActive(use);
}

EnemyBillboards& SoftLaunchBattleView::Billboards() { return _effects->billboards; }

}  // namespace cindervale::world
