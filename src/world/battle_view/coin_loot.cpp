/*
 * Animates one dropped coin through flight, bounce, rest and collection, with a sound on landing
 * and another at the end. `Build` makes the image once, `Begin` fixes everything random-looking
 * about this coin from the burst's sequence and its index, and `Animate` advances the phase and
 * poses the coin from the elapsed time. Positions are worked out afresh from the current camera,
 * so the coin follows the view as it moves.
 */
#include "world/battle_view/coin_loot.h"

#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "world/atmosphere/world_curve.h"
#include "world/audio/game_audio.h"
#include "world/audio/game_audio_service.h"
#include "world/battle_view/battle_widgets.h"
#include "world/effects/effect_motion.h"
#include "world/effects/effect_surroundings.h"

namespace cindervale::world {
namespace {

constexpr double CoinWorldSize = CoinLoot::CoinScreenSize * WorldCanvasScale;
constexpr double LavishSpreadWidth = 1.5;
constexpr double LandingJitter = 0.18;

constexpr double BounceSeconds = 0.18;
constexpr double BounceHeight = 0.44;
constexpr double BounceDrift = 0.08;
constexpr double BounceSquash = 0.12;

constexpr double CollectSeconds = 0.42;
constexpr Vec2 CollectSwing{0.75, 0.18};
constexpr double CollectSpinDegrees = 720;
/// Overlay units above the bottom of the screen.
constexpr double CollectHeight = 90;
/// Where coins go when the bottom of the screen shows no ground.
constexpr double CollectFallbackDistance = 4;

}  // namespace

CoinLoot& CoinLoot::Build(Node& layer) {
  Image& image = CreateImage("CoinLoot", layer, Color::White);
  image.SetKeepAspect(true);
  image.GetRect().SetSizeDelta(Vec2(CoinScreenSize));
  auto& coin = image.GetNode().Add<CoinLoot>();
  coin._image = image;
  return coin;
}

void CoinLoot::Begin(const CoinBurst& burst, int index) {
  _image->SetSprite(burst.sprite);
  _overlay = burst.overlay;
  _camera = burst.camera;
  _audio = burst.audio;
  _phase = Phase::Flight;
  _phaseStart = 0;

  // Repeatable variation from 0 up to 1: sequence 2 and index 1 give 0.74 + 0.61 = 1.35, so 0.35.
  const double liveliness = Scatter(burst.sequence * 0.37 + index * 0.61);
  const double jitter = LandingJitter * std::sin((static_cast<double>(burst.sequence) + index) * 2.17);
  // Ten lavish coins run from -1 at index 0 to 1 at index 9. A single coin must skip the formula,
  // whose divisor would be 0.
  _spread = burst.lavish ? 2.0 * index / (burst.Count() - 1) - 1 : 0;
  _burstOrigin = WorldCurve::Apply(burst.enemyPosition + AxisUp * (burst.lavish ? 1.25 : 0.85));
  _ground = burst.ground;
  _landingOffset = {jitter + LavishSpreadWidth * _spread, burst.bottomToCenterRatio * CoinWorldSize};
  _flightDuration = 0.34 + 0.12 * liveliness;
  _arcHeight = (burst.lavish ? 1.45 : 1.1) + 0.42 * liveliness;
  // The last term makes later coins lie longer, so index 9 waits 0.315 seconds more than index 0
  // for the same liveliness.
  _groundedDelay = 0.34 + 0.24 * liveliness + 0.035 * index;
  _spinDegrees = (300 + 320 * liveliness) * (index % 2 == 0 ? -1 : 1);
}

bool CoinLoot::Animate(double elapsed) {
  // At most one phase passes per call, and the new one starts at the current time. A long frame
  // therefore skips no phase, and each is posed at least once, which `PoseCollecting` relies on
  // for `_settled`.
  if (elapsed - _phaseStart >= PhaseSeconds()) {
    _phase = static_cast<Phase>(static_cast<int>(_phase) + 1);
    _phaseStart = elapsed;
    if (_phase == Phase::Bounce) PlayOn(_audio.Get(), Sfx::CoinDrop);
  }

  const Camera* camera = LiveCamera(_camera);
  const ViewPlane view = ViewPlane::Facing(camera);
  const double seconds = elapsed - _phaseStart;
  switch (_phase) {
    case Phase::Flight:
      PoseInFlight(view, seconds / _flightDuration);
      break;
    case Phase::Bounce:
      PoseBouncing(view, seconds / BounceSeconds);
      break;
    case Phase::Grounded:
      PoseGrounded(view, seconds);
      break;
    case Phase::Collect:
      PoseCollecting(view, camera, seconds / CollectSeconds);
      break;
    // Reached in the same call that ends the collection. The caller must stop on false, since
    // another call would ring again.
    case Phase::Collected:
      PlayOn(_audio.Get(), Sfx::CoinCollect);
      return false;
  }
  return true;
}

double CoinLoot::PhaseSeconds() const {
  // Indexed by the enum's value, so keep both in the same order. Infinity keeps `Collected` from
  // advancing past the last phase.
  const double byPhase[] = {_flightDuration, BounceSeconds, _groundedDelay, CollectSeconds, Infinity};
  return byPhase[static_cast<int>(_phase)];
}

void CoinLoot::PoseInFlight(const ViewPlane& view, double t) {
  const Vec3 position = Lerp(_burstOrigin, LandingPoint(view), Smooth(t)) + view.Offset(0, _arcHeight * Parabola(t));
  view.Place(GetNode(), position, t * _spinDegrees, Vec3(Lerp(0.46, 1, t / 0.22)));
}

void CoinLoot::PoseBouncing(const ViewPlane& view, double t) {
  // The drift is complete at the end of the bounce, exactly where `PoseGrounded` takes over, so
  // the coin does not jump sideways.
  const Vec3 position = LandingPoint(view) + view.Offset(t * _spread * BounceDrift, BounceHeight * Parabola(t));
  const double squash = BounceSquash * SineArch(t);
  view.Place(GetNode(), position, _spinDegrees, {1 + squash, 1 - squash, 1});
}

void CoinLoot::PoseGrounded(const ViewPlane& view, double seconds) {
  _settled = LandingPoint(view) + view.Offset(_spread * BounceDrift, 0);
  const double wobble = 3 * std::sin(2 * _spread + 15 * seconds);
  view.Place(GetNode(), _settled, _spinDegrees + wobble, Vec3(1));
}

void CoinLoot::PoseCollecting(const ViewPlane& view, const Camera* camera, double t) {
  // Cubing makes the coin linger and then rush: halfway through, it has covered only 0.125 of the
  // way.
  const double pull = t * t * t;
  const Vec3 swing = view.Offset(_spread * CollectSwing.x, CollectSwing.y) * SineArch(t);
  // The extra turns take the sign of the earlier spin, so the coin never reverses.
  const double roll = _spinDegrees + std::copysign(CollectSpinDegrees * t, _spinDegrees);
  view.Place(GetNode(), Lerp(_settled, CollectTarget(view, camera), pull) + swing, roll, Vec3(1 - 0.72 * pull));
}

Vec3 CoinLoot::LandingPoint(const ViewPlane& view) const {
  return WorldCurve::Apply(_ground) + view.Offset(_landingOffset.x, _landingOffset.y);
}

Vec3 CoinLoot::CollectTarget(const ViewPlane& view, const Camera* camera) const {
  if (!camera || !_overlay) return {0, _ground.y, 0};

  const Vec3 onScreen = _overlay->GetNode().ToWorld({0, _overlay->LocalRect().min.y + CollectHeight, 0});
  const Ray ray = camera->ScreenToRay(Vec2(onScreen));
  // Finds where the ray meets the ground's height: from 10 above it with a downward slope of 0.5,
  // the distance is 20. A level ray gives 0 and one that meets the ground behind its origin a
  // negative number, and both use the fallback.
  const double distance = Approximately(ray.direction.y, 0) ? 0 : (_ground.y - ray.origin.y) / ray.direction.y;
  if (distance <= 0) return WorldCurve::Apply(ray.At(CollectFallbackDistance));
  return WorldCurve::Apply(ray.At(distance)) + view.Offset(0, CoinWorldSize / 2);
}

}  // namespace cindervale::world
