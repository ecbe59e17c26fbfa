/*
 * Places, scales and colours the aiming ring, and passes the automatic target on to the weapon
 * motion. Each frame a manual aim takes precedence over an automatic target; the chosen point is
 * stored in a reticle slot, and the slot's node is then eased, sized and turned toward the camera.
 * Slots with nothing to show are hidden but kept for reuse. The renderer and the sprite are
 * created on first need.
 */
#include "session/view/aim_reticles.h"

#include <vector>

#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "session/aim/engagement.h"
#include "session/aim/manual_aim.h"
#include "session/aim/target_selector.h"
#include "session/core/session_state.h"
#include "session/view/weapon_motion.h"
#include "world/art/world_art.h"
#include "world/enemies/enemy_actor.h"

namespace cindervale::session {
namespace {

/// Its size for each unit of distance from the camera.
constexpr double ReticleScreenScale = 0.085;
constexpr double ReticleNearestSizeDistance = 0.5;
/// Keeps it from sinking into what it marks.
constexpr double ReticlePullTowardCamera = 0.4;
// At 60 frames a second the ring closes 1 - exp(-16 / 60), about 23%, of the remaining gap each
// frame.
constexpr double ReticleFollowSharpness = 16;
constexpr double ReticlePulseAmount = 0.07;
constexpr double ReticlePulseSpeed = 8;
constexpr int ReticleSortingOrder = 40;
constexpr Color ReticleEnemyColor{1, 0.42f, 0.32f, 0.95f};
constexpr Color ReticleGroundColor{1, 1, 1, 0.9f};

/// Two hands that aim further apart than this share one larger ring between them.
constexpr double SamePointDistance = 0.2;
constexpr double MergedReticleScaleBoost = 1.35;

constexpr int SpritePixels = 64;

/// `offset` is in pixels from the sprite's centre.
double ReticleAlpha(const Vec2& offset) {
  const double distance = Length(offset);
  const double dot = 3 - distance;
  const double ring = 1 - std::abs(distance - 21.5) / 2.5;
  // Pixel offsets are halves, so the limit takes in 0.5 and 1.5 on both sides of an axis: each
  // tick is four pixels wide.
  const bool onAxis = std::min(std::abs(offset.x), std::abs(offset.y)) <= 1.6;
  const double tick = onAxis ? std::min(30.5 - distance, distance - 23) : 0;
  return Clamp01(std::max({dot, ring, tick}));
}

}  // namespace

void AimReticles::UpdateAimFeedback(double delta) {
  const bool running = _state.Round.IsRunning() && _state.Stage.MainCamera;
  const bool manual = running && _manualAim.HasManualAim();
  // Stays null during a manual aim, so the automatic target cannot move the ring or guide the
  // automatic tracking below.
  const EnemyActor* target = !manual && IsStandingToFight(_state) ? _targets.CurrentAutomaticTarget() : nullptr;

  if (manual) ShowManualReticle();
  // Not immediate: a visible ring glides from one target to the next.
  if (target) SetAimReticleTarget(0, target->AimPoint(), true, 1, false);

  const int shown = manual || target ? 1 : 0;
  for (int index = 0; index < std::ssize(_aimReticles); ++index) {
    if (index < shown) {
      UpdateAimReticleTransform(index, delta);
    } else if (const SpriteRenderer* unused = _aimReticles[index].renderer.Get()) {
      unused->GetNode().SetActive(false);
    }
  }

  // Called on every update, with null when there is no automatic target, so the motion also learns
  // that a target is gone.
  _motion.UpdateAutomaticWeaponTracking(target);
  _motion.UpdateManualWeaponTracking();
}

std::shared_ptr<Sprite> AimReticles::BuildAimReticleSprite() {
  // The centre lies between pixels 31 and 32, at 31.5, which keeps the drawing symmetrical.
  constexpr double Center = (SpritePixels - 1) / 2.0;
  std::vector<Color32> pixels;
  pixels.reserve(SpritePixels * SpritePixels);
  for (int y = 0; y < SpritePixels; ++y) {
    for (int x = 0; x < SpritePixels; ++x) {
      const auto alpha = static_cast<float>(ReticleAlpha({x - Center, y - Center}));
      pixels.push_back(Color32::From(Color::White.WithAlpha(alpha)));
    }
  }

  const auto texture = std::make_shared<Texture>(SpritePixels, SpritePixels);
  texture->SetPixels(pixels);
  return std::make_shared<Sprite>(texture, SpriteLayout{.pixelsPerUnit = SpritePixels}, "AimReticle");
}

void AimReticles::ShowManualReticle() {
  const auto left = _manualAim.TryGetManualAim(LeftHandSlot);
  const auto right = _manualAim.TryGetManualAim(RightHandSlot);
  if (left && right) {
    // Hands 1 unit apart put a ring 1.35 times as large at their midpoint. At 0.1 apart the ring
    // keeps its normal size and sits on the left hand's point, and an enemy under either hand
    // gives it the enemy colour.
    const bool apart = Length(left->point - right->point) > SamePointDistance;
    SetAimReticleTarget(0, apart ? (left->point + right->point) * 0.5 : left->point, left->enemy || right->enemy,
                        apart ? MergedReticleScaleBoost : 1, true);
  } else if (left) {
    SetAimReticleTarget(0, left->point, static_cast<bool>(left->enemy), 1, true);
  } else if (const auto other = right ? right : _manualAim.TryGetManualAim(DroneSlot)) {
    // Without the left hand the ring stays in the ground colour, even on an enemy.
    SetAimReticleTarget(0, other->point, false, 1, true);
  }
}

void AimReticles::SetAimReticleTarget(int index, const Vec3& worldPoint, bool onEnemy, double scaleBoost,
                                      bool immediate) {
  EnsureAimReticle(index);
  Reticle& reticle = _aimReticles[index];
  Node& node = reticle.renderer->GetNode();
  // A hidden ring jumps to its point even when a glide was asked for; otherwise it would slide in
  // from wherever it was last shown.
  if (immediate || !node.IsActiveSelf()) {
    node.SetActive(true);
    reticle.position = worldPoint;
  }
  reticle.target = worldPoint;
  reticle.scaleBoost = scaleBoost;
  reticle.renderer->SetColor(onEnemy ? ReticleEnemyColor : ReticleGroundColor);
}

void AimReticles::EnsureAimReticle(int index) {
  // Keeps one renderer per slot. Without this check, every update would add another child node.
  if (_aimReticles[index].renderer) return;
  if (!_aimReticleSprite) _aimReticleSprite = BuildAimReticleSprite();

  auto& renderer = _state.Host.GetNode().CreateChild(Format("AimReticle_{0}", index), false).Add<SpriteRenderer>();
  renderer.SetSprite(_aimReticleSprite);
  renderer.SetSortingOrder(ReticleSortingOrder);
  // Without an art catalog the renderer keeps the material it already has.
  if (const auto& catalog = WorldArt::Catalog()) renderer.SetMaterial(catalog->AimReticleMaterial);
  _aimReticles[index].renderer = renderer;
}

void AimReticles::UpdateAimReticleTransform(int index, double delta) {
  Reticle& reticle = _aimReticles[index];
  // The exponential makes the glide independent of the frame rate: two half steps leave the same
  // share of the gap as one whole step.
  reticle.position = Lerp(reticle.position, reticle.target, 1 - std::exp(-ReticleFollowSharpness * delta));

  const Node& camera = *_state.Stage.Player;
  const Vec3 toCamera = camera.Position() - reticle.position;
  // Size grows in step with distance, which cancels the perspective. It is measured from the
  // marked point, before the pull toward the camera.
  const double size = std::max(Length(toCamera), ReticleNearestSizeDistance) * ReticleScreenScale;
  // Swings between 0.93 and 1.07; adding the index shifts the phase from slot to slot.
  const double pulse = 1 + ReticlePulseAmount * std::sin(Time::Now() * ReticlePulseSpeed + index);

  Node& node = reticle.renderer->GetNode();
  node.SetPosition(reticle.position + Normalized(toCamera) * ReticlePullTowardCamera);
  // Copying the camera's rotation keeps the flat sprite parallel to the screen.
  node.SetRotation(camera.Rotation());
  node.SetLocalScale(size * pulse * reticle.scaleBoost);
}

}  // namespace cindervale::session
