/*
 * Runs one enemy from spawn to removal. The owner's calls change the ground point and the health,
 * and the per-frame update turns these, with hops, recoil and lunges, into an offset and scale of
 * the visual, so the ground point itself stays free of animation. Life goes from alive to dying in
 * the hit that empties the health, and to dead in an update after the hit flash has ended; then
 * the owner is told and the picture fades. Initialize must come first, since updates and damage do
 * nothing without a visual. An enemy is shown either in the world with a health bar or on the
 * battle view's canvas.
 */
#include "world/enemies/enemy_actor.h"

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "world/audio/game_audio.h"
#include "world/battle_view/soft_launch_battle_view.h"
#include "world/effects/effect_motion.h"
#include "world/enemies/enemy_canvas_view.h"
#include "world/enemies/enemy_death_burst.h"
#include "world/enemies/enemy_health_bar.h"
#include "world/enemies/enemy_visual.h"

namespace cindervale::world {
namespace {

constexpr double CreepSpeed = 0.4;
constexpr double WalkInSpeed = 4.5;
constexpr double WalkInSlowdownNearDepth = 11;
constexpr double WalkInSlowdownFarDepth = 20;
constexpr double TrailWalkInSlowdownFarDepth = 15;
// Keeps a zero or negative scale from stopping or reversing the walk: the far speed is at least
// 4.5 * 0.01 = 0.045, before the boss factor.
constexpr double MinWalkInSpeedScale = 0.01;
// Draws enemies toward x = 0 as they advance: at x = 2 and relative depth 10 the heading is (-0.7,
// 0, -10).
constexpr double CreepLateralPull = 0.35;
constexpr double StopTolerance = 0.001;

// Larger than StopTolerance, so an enemy that halts a hair short of the standoff depth still arms.
constexpr double CloseAttackTriggerTolerance = 0.02;
/// Lunges head for the point this far in front of the camera.
constexpr double CloseAttackPlayerTargetDepth = 0.8;

/// An enemy still looks like walking this long after its last step.
constexpr double WalkLingerSeconds = 0.2;
constexpr double WalkSquash = 0.022;
constexpr double HopDuration = 0.38;
constexpr double HitRecoilDepthScale = 0.9;
constexpr float BossLowHealthFraction = 0.3f;

constexpr double DeathFadeSeconds = 0.4;
constexpr double DeathBurstHeight = 0.4;
// Width and height factors; the depth is left alone.
constexpr Vec2 DeathFlattened{1.32, 0.48};
constexpr Vec2 DeathSprungUp{0.92, 1.04};

/// How a boss moves differently: slower, heavier and farther. Rates are radians a second.
struct Bearing {
  double paceFactor;
  double lungeDistance;
  float lungeVolume;
  double recoilDistance;
  double recoilLift;
  double hopHeight;
  double extraHopCooldown;
  double idleBobRate;
  double idleSquash;
  double walkBobRate;
  double walkTiltDegrees;
  double textAboveBar;
  double textAboveAimPoint;
};

constexpr Bearing RegularBearing{.paceFactor = 1,
                                 .lungeDistance = 1.8,
                                 .lungeVolume = 1,
                                 .recoilDistance = 0.52,
                                 .recoilLift = 0.08,
                                 .hopHeight = 0.24,
                                 .extraHopCooldown = 0,
                                 .idleBobRate = 2.2,
                                 .idleSquash = 0.028,
                                 .walkBobRate = 6,
                                 .walkTiltDegrees = 4,
                                 .textAboveBar = 0.12,
                                 .textAboveAimPoint = 0.18};
constexpr Bearing BossBearing{.paceFactor = 0.7,
                              .lungeDistance = 2,
                              .lungeVolume = 1.3f,
                              .recoilDistance = 0.598,
                              .recoilLift = 0.05,
                              .hopHeight = 0.14,
                              .extraHopCooldown = 3,
                              .idleBobRate = 1.4,
                              .idleSquash = 0.016,
                              .walkBobRate = 4.2,
                              .walkTiltDegrees = 2.2,
                              .textAboveBar = 0.22,
                              .textAboveAimPoint = 0.3};

const Bearing& BearingOf(const EnemyActor& enemy) { return enemy.IsBoss() ? BossBearing : RegularBearing; }

// Over the 0.4 s fade the body is flattest at 0.1 s, has sprung up by 0.28 s and keeps that shape
// to the end.
Vec2 DeathSquash(double t) {
  if (t < 0.25) return Lerp(Vec2(1), DeathFlattened, Smooth(t / 0.25));
  return Lerp(DeathFlattened, DeathSprungUp, Smooth((t - 0.25) / 0.45));
}

/// Level with the ground.
Vec3 AwayFromCamera(const Vec3& point, const Camera* camera) {
  if (!camera) return AxisForward;
  const Vec3 away = (point - camera->GetNode().Position()) * Vec3(1, 0, 1);
  return LengthSquared(away) < 0.0001 ? AxisForward : Normalized(away);
}

// Skips moves shorter than 0.00001 units, so an enemy standing still does not have its node
// written each frame.
void MoveIfElsewhere(Node& node, const Vec3& position) {
  if (LengthSquared(node.Position() - position) >= 1e-10) node.SetPosition(position);
}

}  // namespace

// Both are defined here because the header only forward-declares the types its unique_ptr members
// own, and destroying those needs the full types.
EnemyActor::EnemyActor() = default;
EnemyActor::~EnemyActor() = default;

void EnemyActor::Initialize(EnemyOwner* owner, const EnemySurroundings& around, const EnemyDefinition& definition,
                            InfiniteNumber health, std::int64_t reward, bool isBoss, double walkInSpeedScale,
                            bool useChallengeVisual, int stage, int normalMonsterArtIndex) {
  _owner = owner;
  _around = around;
  _tint = definition.Color;
  // Health that is not positive becomes one, so the health fraction has no zero to divide by and
  // the enemy starts alive.
  _maxHealth = _health = health.IsPositive() ? health : InfiniteNumber::One;
  _reward = std::max<std::int64_t>(1, reward);
  _isBoss = isBoss;
  _groundPoint = GetNode().Position();
  _walkInSpeedScale = std::max(MinWalkInSpeedScale, walkInSpeedScale);
  // A random phase keeps a crowd from bobbing in step.
  _bobSeed = _around.random->Value() * 10.0;
  _hopCooldown = _around.random->Range(1.5, 6.0);

  const EnemyArtChoice choice{.enemyId = definition.Id,
                              .stage = std::max(1, stage),
                              .normalMonsterIndex = normalMonsterArtIndex,
                              .isBoss = isBoss,
                              .useChallengeArt = useChallengeVisual};
  SoftLaunchBattleView* view = _around.view.Get();
  // Both branches create a visual, because the update returns early without one. The canvas
  // picture is placed at once instead of waiting for the first late update.
  if (view && view->UsesCanvasEnemies()) {
    _visual = std::make_unique<EnemyVisual>(GetNode(), isBoss);
    _canvasView = std::make_unique<EnemyCanvasView>(*view, choice, Id());
    FollowOnCanvas();
    return;
  }
  _visual = std::make_unique<EnemyVisual>(GetNode(), definition, choice, _around);
  // Hangs on a mount that belongs to the visual, so the visual must exist first.
  _healthBar = std::make_unique<EnemyHealthBar>(_visual->HealthBarMount(), isBoss, Id(), _around);
}

// Changes the ground point only; the node follows when PinToLane runs. A dying enemy still creeps,
// and stops once it is dead.
void EnemyActor::CreepTowardPlayer(double delta, double playerDepth, double stopRelativeDepth) {
  if (delta <= 0 || _life == Life::Dead) return;

  const double relativeDepth = _groundPoint.z - playerDepth;
  const double room = relativeDepth - stopRelativeDepth;
  if (room > StopTolerance) {
    const Vec3 heading{-CreepLateralPull * _groundPoint.x, 0, -relativeDepth};
    if (LengthSquared(heading) < 0.0001) return;

    Vec3 step = Normalized(heading) * (Pace(relativeDepth) * delta);
    // Scales the whole step, so the heading is kept: with 0.05 of room and a step of 0.1 in depth,
    // the sideways part is halved too.
    if (-step.z > room) step *= room / -step.z;
    _groundPoint += step;
    _lastCreepTime = Time::Now();
  }
  // Also runs when there is no room left to walk, so an enemy already at its stop can be armed.
  ArmIfClose(playerDepth);
}

// With a scale of 1 a regular enemy walks at 4.5 from relative depth 20 outward and at 0.4 from 11
// inward; at 15.5, halfway, it does 2.45, and a boss 0.7 of that. With any other scale the
// slowdown starts at 15.
double EnemyActor::Pace(double relativeDepth) const {
  const double farDepth = _walkInSpeedScale == 1 ? WalkInSlowdownFarDepth : TrailWalkInSlowdownFarDepth;
  const double farness = InverseLerp(WalkInSlowdownNearDepth, farDepth, relativeDepth);
  return SmoothStep(CreepSpeed, WalkInSpeed * _walkInSpeedScale, farness) * BearingOf(*this).paceFactor;
}

void EnemyActor::ArmIfClose(double playerDepth) {
  // Arms at a relative depth of 6.52 or less. Asking for a living target keeps a dying enemy from
  // arming again after its attack was cancelled.
  if (CanBeTargeted() && _groundPoint.z - playerDepth - CloseStandoffDepth <= CloseAttackTriggerTolerance) {
    _closeAttack.Arm(*_around.random);
  }
}

void EnemyActor::ApplyAuthoredSurfacePose(double surfaceY, const Vec3& /*surfaceNormal*/) {
  _groundPoint.y = surfaceY;
  // On the canvas only the ground height is stored; the node keeps its own y, which PinToLane
  // leaves as it is.
  if (_canvasView) return;
  Node& node = GetNode();
  MoveIfElsewhere(node, _groundPoint);
  // The dot product of two unit quaternions is 1 when they agree, so an upright node is not
  // written again.
  if (glm::dot(node.Rotation(), NoRotation) <= 0.999999) node.SetRotation(NoRotation);
}

// Hits on an enemy that is dying or dead are ignored, so one enemy cannot die twice.
void EnemyActor::TakeDamage(InfiniteNumber amount, bool critical) {
  if (!CanBeTargeted() || !_visual) return;
  // A hit of zero stays zero; the fixed amount replaces positive ones only.
  if (_damagePerHit && amount.IsPositive()) amount = *_damagePerHit;
  // Taken before the subtraction so that the boss warning sounds on the crossing alone: a hit from
  // 0.35 to 0.25 plays it, a further one from 0.25 to 0.2 does not.
  const float fractionBefore = HealthFraction();
  _health = _health.Subtract(amount);

  if (SoftLaunchBattleView* view = _around.view.Get()) {
    view->ShowHitParticles(AimPoint(), _tint, critical);
    view->ShowDamage(this, amount, critical);
  }
  PlayOn(_around.audio.Get(), critical ? Sfx::EnemyCrit : Sfx::EnemyHit);
  _hitReaction.Begin();
  _visual->SetFlash(_hitReaction.Flash());
  _visual->Glow();
  if (_healthBar) _healthBar->SetVisible(true);
  RefreshHealthBar();

  if (!_health.IsPositive()) {
    // Only marks the death; Die runs from OnUpdate. Cancelling also disarms, so no further lunge
    // comes due.
    _life = Life::Dying;
    _closeAttack.Cancel();
  } else if (_isBoss && fractionBefore > BossLowHealthFraction && HealthFraction() <= BossLowHealthFraction) {
    PlayOn(_around.audio.Get(), Sfx::BossLowHealth);
  }
  // Shows the recoil, and takes back a cancelled lunge, without waiting for the next update.
  ApplyPose();
}

// The pose is applied after the reaction, the lunge and the idle motion because it combines them.
// A dying enemy gets no idle motion and dies once its flash is over.
void EnemyActor::OnUpdate() {
  if (_life == Life::Dead || !_visual) return;
  const double delta = Time::Delta();

  _hitReaction.Advance(delta);
  _visual->SetFlash(_hitReaction.Flash());
  UpdateCloseAttack(delta);
  PinToLane();
  if (_life == Life::Alive) {
    UpdateIdleMotion(delta);
    _visual->CoolGlow(delta);
  }
  ApplyPose();
  if (_life == Life::Dying && !_hitReaction.IsFlashing()) Die();
}

void EnemyActor::OnLateUpdate() {
  if (_life == Life::Dead || !_visual) return;
  RefreshHealthBar();
  _visual->FaceCamera(_around.LiveCamera());
  // Pins once more, so that a creep step taken after this enemy's update still shows in the same
  // frame.
  PinToLane();
  FollowOnCanvas();
}

void EnemyActor::OnDestroy() {
  if (_healthBar) _healthBar->Dismantle();
  if (_canvasView) _canvasView->Dismantle();
}

void EnemyActor::RefreshHealthBar() {
  if (_healthBar) _healthBar->SetFill(HealthFraction());
  if (_canvasView) _canvasView->SetFill(HealthFraction());
}

void EnemyActor::FollowOnCanvas() {
  if (!_canvasView) return;
  // Uses the seed and rate of the idle motion, so each canvas picture bobs in its own phase, and a
  // boss more slowly.
  _canvasView->Follow(GetNode().Position(), _bobSeed + Time::Now() * BearingOf(*this).idleBobRate,
                      _around.LiveCamera());
}

// A lunge that comes due is begun and advanced in the same frame. The owner hears of the impact
// when it lands, not when the lunge starts.
void EnemyActor::UpdateCloseAttack(double delta) {
  if (_closeAttack.IsDue()) {
    PlayOn(_around.audio.Get(), Sfx::EnemyLunge, BearingOf(*this).lungeVolume);
    _closeAttack.Begin(LungeDirection(), BearingOf(*this).lungeDistance);
  }
  if (_closeAttack.Advance(delta, *_around.random) && _owner) _owner->OnEnemyAttackImpact(*this);
}

// Read once as the lunge begins, so a camera that moves during the lunge does not bend it. Without
// a camera it points toward smaller z, where the player is.
Vec3 EnemyActor::LungeDirection() const {
  const Camera* camera = _around.LiveCamera();
  if (!camera) return -AxisForward;
  const Node& eye = camera->GetNode();
  const Vec3 toPlayer = eye.Position() + eye.Forward() * CloseAttackPlayerTargetDepth - AimPoint();
  return LengthSquared(toPlayer) > 0.0001 ? Normalized(toPlayer) : -eye.Forward();
}

void EnemyActor::UpdateIdleMotion(double delta) {
  if (!_visual->IsSprite()) return;
  const Bearing& bearing = BearingOf(*this);
  const double now = Time::Now();

  // The linger bridges short gaps between creep steps, which would otherwise flick the enemy
  // between walking and idling.
  if (now - _lastCreepTime < WalkLingerSeconds) {
    const double stride = std::sin(_bobSeed + now * bearing.walkBobRate);
    // The tilt swings both ways, but the absolute value squashes the body on each side, so twice
    // per cycle.
    _visual->SetSway(stride * bearing.walkTiltDegrees, std::abs(stride) * WalkSquash);
  } else {
    _visual->SetSway(0, std::sin(0.75 * (_bobSeed + now * bearing.idleBobRate)) * bearing.idleSquash);
  }

  _hopCooldown -= delta;
  if (_hopCooldown <= 0) {
    _hopEndTime = now + HopDuration;
    // The next hop is due after 2.5 to 7.5 s, for a boss after 5.5 to 10.5 s. The countdown goes
    // on while the enemy walks.
    _hopCooldown = _around.random->Range(2.5, 7.5) + bearing.extraHopCooldown;
  }
}

// Derived from the end time alone: with 0.19 s of the 0.38 s left the hop is at its middle. The
// initial end time of -10 means no hop yet.
double EnemyActor::HopLift() const {
  const double remaining = _hopEndTime - Time::Now();
  return remaining > 0 ? BearingOf(*this).hopHeight * SineArch(1 - remaining / HopDuration) : 0;
}

void EnemyActor::ApplyPose() {
  const Bearing& bearing = BearingOf(*this);
  const double recoil = _hitReaction.Recoil();

  Vec3 displacement = _closeAttack.Displacement();
  double lift = HopLift();
  if (recoil > 0) {
    displacement += AwayFromCamera(GetNode().Position(), _around.LiveCamera()) * (recoil * bearing.recoilDistance);
    // The larger lift wins instead of the sum, so a hit in mid-hop does not throw the enemy higher
    // than either would.
    lift = std::max(lift, bearing.recoilLift * SineArch(recoil));
  }
  // The displacement is in world space and the visual's offset in the node's, so it is turned back
  // by the node's rotation; the lift already runs along the node's up axis.
  _visual->SetOffset(Inverse(GetNode().Rotation()) * displacement + AxisUp * lift);
  ApplyScale();
}

void EnemyActor::ApplyScale() {
  // Recoil shrinks all three axes, down to 0.9 at full strength, while the death squash shapes
  // width and height.
  _visual->SetScale(Vec3(_deathSquash, 1) * Lerp(1, HitRecoilDepthScale, _hitReaction.Recoil()));
}

// Keeps the node's own y, since height is set by ApplyAuthoredSurfacePose.
void EnemyActor::PinToLane() { MoveIfElsewhere(GetNode(), {_groundPoint.x, GetNode().Position().y, _groundPoint.z}); }

void EnemyActor::Die() {
  // Set before the owner is called, so anything it does in response finds an enemy that can no
  // longer be targeted.
  _life = Life::Dead;
  if (_healthBar) _healthBar->SetVisible(false);
  if (_owner) _owner->OnEnemyKilled(*this);
  if (_visual->HasBody())
    EnemyDeathBurst::Spawn(VisibleFootPoint() + AxisUp * DeathBurstHeight, _tint, _isBoss, *_around.random);

  // The last kill of a round may have had the owner clear the field.
  if (GetNode().IsActiveInHierarchy()) {
    // The fade needs an active node to run on; an inactive one is destroyed straight away.
    StartRoutine(FadeAway());
  } else {
    GetNode().Destroy();
  }
}

// Applies the scale itself because OnUpdate does nothing for a dead enemy. The node, and this
// component with it, goes when the loop ends.
Routine EnemyActor::FadeAway() {
  for (double elapsed = 0; elapsed < DeathFadeSeconds; elapsed += Time::Delta()) {
    const double t = elapsed / DeathFadeSeconds;
    _deathSquash = DeathSquash(t);
    ApplyScale();
    _visual->SetOpacity(1 - Smooth(t));
    co_await NextFrame{};
  }
  GetNode().Destroy();
}

// Falls back to the node's position before Initialize, as does the aim point.
Vec3 EnemyActor::VisibleFootPoint() const { return _visual ? _visual->FootPoint() : GetNode().Position(); }

Vec3 EnemyActor::AimPoint() const { return _visual ? _visual->AimPoint() : GetNode().Position(); }

Vec3 EnemyActor::DamageTextPoint() const {
  // A canvas enemy has no world bar, so its text goes above the aim point.
  const Node* anchor = _healthBar ? _healthBar->Anchor() : nullptr;
  if (anchor) return anchor->Position() + AxisUp * BearingOf(*this).textAboveBar;
  return AimPoint() + AxisUp * BearingOf(*this).textAboveAimPoint;
}

double EnemyActor::VisualFootEmbedDepth() const { return _visual ? _visual->FootEmbedDepth() : 0; }

bool EnemyActor::HasVisualHitGeometry() const { return _visual && _visual->GetHitBox(); }

std::optional<double> EnemyActor::TryGetVisualContact(const Vec3& from, const Vec3& to, double contactPadding) const {
  return HasVisualHitGeometry() ? _visual->GetHitBox()->FirstContact(from, to, contactPadding) : std::nullopt;
}

std::optional<double> EnemyActor::TryGetVisualDistanceSquared(const Vec3& point) const {
  if (!HasVisualHitGeometry()) return std::nullopt;
  return _visual->GetHitBox()->DistanceSquared(point);
}

std::optional<Rect> EnemyActor::TryGetVisualScreenBounds(const Camera* camera) const {
  if (!camera) return std::nullopt;
  // Hit geometry takes precedence; the canvas picture answers only without it.
  if (HasVisualHitGeometry()) return _visual->GetHitBox()->ScreenBounds(*camera);
  return _canvasView ? _canvasView->ScreenBounds() : std::nullopt;
}

void EnemyActor::ResetWorldBarRegistry() { EnemyHealthBar::ResetRegistry(); }

}  // namespace cindervale::world
