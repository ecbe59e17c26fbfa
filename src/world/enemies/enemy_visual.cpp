/*
 * Gives an enemy its body under one child node and changes its look from then on. The main
 * constructor tries a sprite, then a catalogue prefab, then a creature of primitives, and records
 * the scale that the chosen one rests at; SetScale works from that scale. Sprites show hits and
 * motion through their renderer's properties and the quad's transform, the other bodies through a
 * glowing material. The aim point and the health bar's place prefer the art rig's own nodes, then
 * the hit box, then fallback heights.
 */
#include "world/enemies/enemy_visual.h"

#include <utility>

#include "engine/core/format.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "world/art/enemy_art_rig.h"
#include "world/art/world_art.h"
#include "world/battle_view/enemy_billboards.h"
#include "world/battle_view/soft_launch_battle_view.h"
#include "world/enemies/procedural_creature.h"

namespace cindervale::world {
namespace {

const PropertyId FlashAmountId{"_FlashAmount"};
const PropertyId InstanceColorId{"_InstanceColor"};
const PropertyId SpriteUvRectId{"_SpriteUvRect"};
const PropertyId EmissionColorId{"_EmissionColor"};

constexpr double BossScale = 1.65;
constexpr Vec2 WorldSpritePivot{0.5, 0};
constexpr int MonsterSortingOrder = -1;
/// The rows under a sprite's feet that do not count as its body.
constexpr double SpriteFootBorder = 6.0 / 160;
constexpr double AimHeightFraction = 0.6;
constexpr double HealthBarClearance = 0.08;
// Compared with a squared length, so boxes whose diagonal is 0.001 or less are left out.
constexpr double SmallestSizeSquared = 0.000001;

constexpr Color HitGlow{1.25f, 1.25f, 1.25f, 1.25f};
constexpr double GlowCoolingRate = 12;

void HideGroundShadows(Node& model) {
  for (Node* child : model.Children()) {
    if (child->Name() == "GroundShadow") child->SetActive(false);
    HideGroundShadows(*child);
  }
}

std::optional<Bounds> VisibleBounds(const Node& model, const Node& space) {
  const Mat4 worldToSpace = AffineInverse(space.LocalToWorld());
  std::optional<Bounds> all;
  for (const Renderer* renderer : model.GetAllInChildren<Renderer>()) {
    const Bounds own = renderer->LocalBounds();
    if (!renderer->IsEnabled() || LengthSquared(own.Size()) <= SmallestSizeSquared) continue;
    // The box goes from the renderer's space to the world and from there into `space`, so the
    // result stays valid while that node moves.
    const Bounds placed = own.Transformed(worldToSpace * renderer->GetNode().LocalToWorld());
    if (!all) all = placed;
    all->Include(placed);
  }
  return all;
}

}  // namespace

EnemyVisual::EnemyVisual(Node& enemy, const EnemyDefinition& definition, const EnemyArtChoice& choice,
                         const EnemySurroundings& around)
    : _enemy(enemy), _isBoss(choice.isBoss) {
  if (const StageMonsterArt* art = choice.ResolveArt()) _catalogGroundEmbedDepth = art->GroundEmbedDepth;

  // The first builder to succeed ends the chain. Each makes its checks before it creates a node,
  // so a failed attempt leaves nothing beneath the enemy.
  if (!BuildSprite(choice, around) && !BuildFromTemplate(choice.enemyId)) {
    _worldVisual = enemy.CreateChild("LowPolyCreature");
    _worldVisual->SetLocalScale(SizeFactor());
    _bodyMaterial = BuildProceduralCreature(*_worldVisual, definition, _isBoss);
  }
  // Read after the boss scale has been applied, so that SetScale with a factor of 1 keeps it.
  _worldVisualRestScale = _worldVisual->LocalScale();
}

EnemyVisual::EnemyVisual(Node& enemy, bool isBoss) : _enemy(enemy), _isBoss(isBoss) {}

double EnemyVisual::SizeFactor() const {
  // A rig can turn the automatic scale off for a boss; without a rig a boss gets it.
  return _isBoss && (!_enemyArtRig || _enemyArtRig->ApplyAutomaticBossScale()) ? BossScale : 1;
}

bool EnemyVisual::BuildSprite(const EnemyArtChoice& choice, const EnemySurroundings& around) {
  SoftLaunchBattleView* view = around.view.Get();
  if (!view) return false;
  EnemyBillboards& billboards = view->Billboards();
  const SpriteRef sprite = billboards.CreateEnemySprite(choice, WorldSpritePivot);
  if (!sprite) return false;
  MeshRef mesh = billboards.ResolveEnemyQuadMesh(choice.enemyId, *sprite);
  MaterialRef material = billboards.ResolveEnemyMeshMaterial(sprite->GetTexture(), choice.stage);
  if (!mesh || !material) return false;

  _worldVisual = _enemy->CreateChild("EnemySpriteBillboard");
  _worldVisual->SetLocalScale(SizeFactor());
  Node& quad = _worldVisual->CreateChild("EnemySprite");
  // The box is in the quad's own space, so it follows the sway, and it does not include the boss
  // scale.
  _hitBox = HitBox{quad, sprite->LocalBounds()};

  _spriteRenderer = quad.Add<MeshRenderer>(std::move(mesh), std::move(material));
  _spriteRenderer->SetSortingOrder(MonsterSortingOrder);
  _spriteRenderer->SetShadows({.cast = true, .receive = false});
  _spriteRenderer->Properties().SetVector(SpriteUvRectId, EnemyBillboards::WholePictureUvRect);
  // The applied amount begins as NaN, so this first 0 is written to the renderer and not skipped
  // as unchanged.
  SetFlash(0);
  SetOpacity(1);
  FaceCamera(around.LiveCamera());
  return true;
}

bool EnemyVisual::BuildFromTemplate(int enemyId) {
  const auto& catalog = WorldArt::Catalog();
  const Prefab prefab = catalog ? catalog->ResolveEnemyPrefab(enemyId, _isBoss) : nullptr;
  if (!prefab) return false;

  _worldVisual = _enemy->CreateChild("EnemyVisualRoot");
  Node& model = *WorldArt::InstantiatePrefab(prefab, _worldVisual.Get(), Format("EnemyArt_{0:00}", enemyId));
  // Done before the bounds are taken, because that search does not ask for inactive nodes and the
  // shadows would widen the hit box.
  HideGroundShadows(model);
  _enemyArtRig = model.GetInChildren<EnemyArtRig>(Search::IncludeInactive);
  // The rig must have been found by now, as SizeFactor asks it about the boss scale. The bounds
  // come after, so this hit box, unlike a sprite's, already includes the scale.
  _worldVisual->SetLocalScale(SizeFactor());
  if (const auto bounds = VisibleBounds(model, *_enemy)) _hitBox = HitBox{_enemy, *bounds};
  TakeOwnHitMaterial(model);
  return true;
}

void EnemyVisual::TakeOwnHitMaterial(Node& model) {
  Renderer* renderer = _enemyArtRig ? _enemyArtRig->PrimaryHitRenderer() : nullptr;
  if (!renderer) renderer = model.GetInChildren<Renderer>(Search::IncludeInactive);
  if (!renderer || !renderer->GetMaterial()) return;
  // The glow is written into the material itself, so this enemy needs a copy; otherwise other
  // models with the same material would light up too.
  _bodyMaterial = renderer->GetMaterial()->Copy(renderer->GetMaterial()->Name() + "_RuntimeHit");
  renderer->SetMaterial(_bodyMaterial);
}

void EnemyVisual::SetOffset(const Vec3& offset) {
  // The body is sunk by the embed depth on top of the offset, so a zero offset is its rest
  // position and not the enemy's origin.
  if (_worldVisual) _worldVisual->SetLocalPosition(offset - AxisUp * FootEmbedDepth());
}

void EnemyVisual::SetScale(const Vec3& factor) {
  if (_worldVisual) _worldVisual->SetLocalScale(_worldVisualRestScale * factor);
}

void EnemyVisual::FaceCamera(const Camera* camera) {
  if (!IsSprite() || !camera) return;
  const Quat facing = camera->GetNode().Rotation();
  if (std::exchange(_appliedFacing, facing) != facing) _worldVisual->SetRotation(facing);
}

void EnemyVisual::SetSway(double tiltDegrees, double stretch) {
  if (!IsSprite()) return;
  Node& quad = _spriteRenderer->GetNode();
  quad.SetLocalRotation(tiltDegrees == 0 ? NoRotation : AngleAxis(tiltDegrees, AxisForward));
  // A stretch of 0.1 makes the quad 0.9 times as wide and 1.1 times as tall. It acts on the quad,
  // so it combines with SetScale, which acts on the node above.
  quad.SetLocalScale({1 - stretch, 1 + stretch, 1});
}

void EnemyVisual::SetFlash(double amount) {
  if (IsSprite() && std::exchange(_appliedFlashAmount, amount) != amount) {
    _spriteRenderer->Properties().SetFloat(FlashAmountId, amount);
  }
}

void EnemyVisual::SetOpacity(double opacity) {
  if (!IsSprite()) return;
  _spriteRenderer->Properties().SetColor(InstanceColorId, Color::White.WithAlpha(static_cast<float>(opacity)));
}

void EnemyVisual::Glow() {
  if (_bodyMaterial) _bodyMaterial->SetColor(EmissionColorId, HitGlow);
}

void EnemyVisual::CoolGlow(double delta) {
  if (!_bodyMaterial) return;
  const Color glow = _bodyMaterial->GetColor(EmissionColorId);
  // At 60 frames a second the share is 12 / 60 = 0.2, so a glow of 1.25 falls to 1.0 in the first
  // frame and to 0.8 in the next.
  _bodyMaterial->SetColor(EmissionColorId, Lerp(glow, Color::Black, delta * GlowCoolingRate));
}

Vec3 EnemyVisual::AimPoint() const {
  if (const Node* target = _enemyArtRig ? _enemyArtRig->AimTarget() : nullptr) return target->Position();

  if (const HitBox* box = GetHitBox()) {
    Vec3 chest = box->local.Center();
    // A box from 0 to 1.5 high is aimed at 0.9.
    chest.y = Lerp(box->local.min.y, box->local.max.y, AimHeightFraction);
    // A sprite's own node sways with its walk, and the guns must not.
    return (IsSprite() ? _worldVisual : box->node)->ToWorld(chest);
  }
  const double height = _enemyArtRig ? _enemyArtRig->FallbackAimHeight() : (_isBoss ? 1.25 : 0.9);
  return _enemy->Position() + AxisUp * height;
}

Vec3 EnemyVisual::FootPoint() const {
  // Unlike the aim point, this goes through the quad and so moves with its sway.
  if (IsSprite()) return _spriteRenderer->GetNode().ToWorld({0, SpriteFootBorder, 0});
  return (_worldVisual ? _worldVisual : _enemy)->Position();
}

double EnemyVisual::FootEmbedDepth() const {
  return _enemyArtRig ? _enemyArtRig->GroundEmbedDepth() : _catalogGroundEmbedDepth;
}

EnemyHealthBar::Mount EnemyVisual::HealthBarMount() const {
  EnemyHealthBar::Mount mount{.parent = _enemy.Get()};
  if (IsSprite()) {
    const Vec3 size = _hitBox->local.Size();
    // The sprite's box is unscaled, so the size factor is applied here. A boss's picture 1 high
    // puts the bar at 1.65 * (1 - 0.0375) + 0.08, about 1.67.
    mount.position.y = SizeFactor() * (size.y - SpriteFootBorder) + HealthBarClearance;
    mount.bodyWidth = SizeFactor() * size.x;
  } else if (_hitBox) {
    mount.position = {_hitBox->local.Center().x, _hitBox->local.max.y + HealthBarClearance, 0};
    mount.bodyWidth = _hitBox->local.Size().x;
  } else {
    mount.position.y = _enemyArtRig ? _enemyArtRig->FallbackHealthBarHeight() : (_isBoss ? 2.45 : 1.5);
  }

  if (Node* anchor = _enemyArtRig ? _enemyArtRig->HealthBarAnchor() : nullptr) {
    // The rig's anchor replaces the parent and the position, while the width found above still
    // sizes the bar.
    mount.parent = anchor;
    mount.position = Vec3(0);
  }
  return mount;
}

}  // namespace cindervale::world
