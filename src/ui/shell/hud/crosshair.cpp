/*
 * Moves and scales the sight over the HUD. UpdateCrosshairPosition chooses between a held finger,
 * followed at once, and the session's aim point, approached by easing; UpdatePulse handles the
 * swell separately. TryResolveCrosshairPosition turns screen points into HUD positions and needs a
 * HUD root, which UpdateCrosshairPosition tests for first.
 */
#include "ui/shell/hud/crosshair.h"

#include <algorithm>

#include "session/cindervale_game.h"
#include "ui/screen/screen.h"
#include "ui/screen/widget_factory.h"
#include "widgets/easing.h"
#include "world/atmosphere/world_curve.h"

namespace cindervale::ui {
namespace {

constexpr double CrosshairAimTransitionSeconds = 0.18;
constexpr double CrosshairEdgePadding = 48;
constexpr double PulseDecayPerSecond = 5;
constexpr double PulseSwell = 0.34;

}  // namespace

void Crosshair::BuildCrosshair(CanvasRect& hud) {
  WidgetFactory& widgets = Widgets();
  _crosshair = widgets.Pin(widgets.CreateRect("Crosshair", hud), {0.5, 0.5}, {0.5, 0.5}, {-48, -48}, {48, 48});
  Image& sight = widgets.CreateSkinImage("Sight", _crosshair, "Crosshair", ImageMode::Simple);
  widgets.Stretch(widgets.IgnoreHits(sight)).SetKeepAspect(true);
}

void Crosshair::Subscribe(CindervaleGame& game) {
  Listen(game.FireFeedback, [this] { PulseCrosshair(); });
}

void Crosshair::UpdatePulse(double delta) {
  if (!_crosshair) return;
  // A shot sets the pulse to 1, and it falls to 0 in 0.2 s: the scale starts at 1.34 and is 1.17
  // after 0.1 s.
  _crosshairPulse = MoveTowards(_crosshairPulse, 0, PulseDecayPerSecond * delta);
  _crosshair->GetNode().SetLocalScale(1 + PulseSwell * _crosshairPulse);
}

void Crosshair::UpdateCrosshairPosition(double delta) {
  if (!_crosshair || !Ui().HudRoot()) return;

  const std::optional<Vec2> finger = Game().TryGetManualAimScreenPosition();
  if (const auto held = finger ? TryResolveCrosshairPosition(*finger, false) : std::nullopt) {
    // Recording the manual id makes the next target with another id count as new, so the sight
    // eases away from the finger's last place.
    _crosshairTargetId = CurrentAim::ManualTargetId;
    _crosshairMoveProgress = 1;
    _crosshairMoveStart = *held;
    return _crosshair->SetAnchoredPosition(*held);
  }

  const Target target = FindTarget();
  if (target.id != _crosshairTargetId) {
    _crosshairTargetId = target.id;
    _crosshairMoveStart = _crosshair->AnchoredPosition();
    _crosshairMoveProgress = 0;
  }
  // After 0.09 s progress is 0.5. The target's position is read afresh each frame, so the ease
  // ends on a moving target and then stays with it.
  _crosshairMoveProgress = MoveTowards(_crosshairMoveProgress, 1, std::max(0.0, delta) / CrosshairAimTransitionSeconds);
  _crosshair->SetAnchoredPosition(Lerp(_crosshairMoveStart, target.position, EaseInOut(_crosshairMoveProgress)));
}

Crosshair::Target Crosshair::FindTarget() {
  const std::optional<CurrentAim> aim = Game().TryGetCurrentAimPoint();
  if (!_worldCamera) _worldCamera = Camera::Main();
  if (!aim || !_worldCamera) return {};

  const Vec3 onScreen = _worldCamera->WorldToScreen(WorldCurve::Apply(aim->worldPoint));
  // A depth of 0 or less is not in front of the camera, so the projected point is of no use and
  // the sight heads for the centre.
  const auto position = onScreen.z > 0 ? TryResolveCrosshairPosition(Vec2(onScreen), true) : std::nullopt;
  return position ? Target{aim->targetId, *position} : Target{};
}

std::optional<Vec2> Crosshair::TryResolveCrosshairPosition(const Vec2& screenPosition, bool clampToSafeArea) const {
  const CanvasRect& hud = *Ui().HudRoot();
  const std::optional<Vec2> point = hud.ScreenToLocal(screenPosition);
  if (!point || !clampToSafeArea) return point;

  // A HUD running from -540 to 540 across keeps targets between -492 and 492. A finger's position
  // skips this and may reach the very edge.
  const Vec2 low = hud.LocalRect().min + CrosshairEdgePadding;
  const Vec2 high = hud.LocalRect().max - CrosshairEdgePadding;
  return Vec2(Clamp(point->x, low.x, high.x), Clamp(point->y, low.y, high.y));
}

}  // namespace cindervale::ui
