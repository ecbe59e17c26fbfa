/*
 * Shows one damage number that arcs sideways from an enemy, pops in size and fades out. `Begin`
 * sets the text and picks side, lane and style, and `Animate` then derives the whole pose from the
 * elapsed time. The anchor stays on the unbent road and is bent anew in each frame, before the
 * offset is added and the result is kept clear of the screen's sides.
 */
#include "world/battle_view/damage_pop.h"

#include <algorithm>

#include "engine/canvas/fade_group.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "world/atmosphere/world_curve.h"
#include "world/battle_view/battle_widgets.h"
#include "world/battle_view/damage_text_target.h"
#include "world/effects/effect_motion.h"
#include "world/effects/effect_surroundings.h"

namespace cindervale::world {
namespace {

constexpr Vec2 PopSize{280, 100};
constexpr int LaneCount = 3;
constexpr double Rise = 0.18;
constexpr double FadeStart = 0.58;

struct PopStyle {
  double fontSize;
  Color color;
  double travel;
  double arcHeight;
  double duration;
};
constexpr PopStyle PlainStyle{43, Color::Hex(0xFFF0A6), 0.82, 0.72, 0.76};
constexpr PopStyle CriticalStyle{52, Color::Hex(0xFF9D45), 0.94, 0.86, 0.88};

/// Pops past its size, settles, then slowly shrinks.
double ScaleAt(double t) {
  if (t < 0.14) return SmoothStep(0.58, 1.16, InverseLerp(0, 0.14, t));
  if (t < 0.34) return SmoothStep(1.16, 1, InverseLerp(0.14, 0.34, t));
  return Lerp(1, 0.86, InverseLerp(0.34, 1, t));
}

/// Slides `position` along the view's right until a number `halfWidth` world units either side of it lies between the
/// side clearances, or is centred there when it is wider than the room between them. `view` faces `camera`.
Vec3 KeepInsideSides(const Vec3& position, double halfWidth, const ViewPlane& view, const Camera* camera) {
  if (!camera) return position;
  // Only the sideways place matters, which the lens's shift leaves alone: this runs for every number in every frame.
  const Vec3 seen = Inverse(view.rotation) * (position - camera->GetNode().Position());
  // At or behind the camera the width below would be zero or negative.
  if (seen.z <= 0) return position;

  const double viewWidth = 2 * camera->HalfExtents().x * seen.z;
  const double x = seen.x / viewWidth + 0.5;
  // With a view 10 units wide, a number centred 4.5 to the right is at 0.95. If its half-width is
  // 1, or 0.1 of the view, the limit is 0.7, so it moves 2.5 units left.
  return position + view.Offset((KeepBetweenSideClearances(x, halfWidth / viewWidth) - x) * viewWidth, 0);
}

}  // namespace

DamagePop& DamagePop::Build(Node& layer) {
  CanvasRect& rect = CanvasRect::Create("DamagePop", layer);
  rect.SetSizeDelta(PopSize);
  Node& root = rect.GetNode();

  auto& pop = root.Add<DamagePop>();
  pop._group = root.Add<FadeGroup>();
  pop._label = CreateText("Damage", root, "", PlainStyle.fontSize, Color::White);
  pop._label->GetRect().Stretch();
  pop._label->SetAlign(TextAlign::Center);
  pop._label->SetCharacterSpacing(-1);
  return pop;
}

void DamagePop::Begin(const Handle<Camera>& camera, DamageTextTarget* target, const Vec3& anchor, std::string_view text,
                      bool critical, std::uint32_t sequence) {
  const PopStyle& style = critical ? CriticalStyle : PlainStyle;
  _label->SetText(text);
  _label->SetFontSize(style.fontSize);
  _label->SetColor(style.color);
  // Measured after the font size is set, since the width depends on it.
  _halfWidth = _label->PreferredSize(text).x * WorldCanvasScale / 2;

  const double side = sequence % 2 == 1 ? 1 : -1;
  // Whole-number division gives each lane to a left and right pair: sequences 0 and 1 take lane 0,
  // 2 and 3 lane 1, 4 and 5 lane 2, and 6 starts over.
  const double lane = sequence / 2 % LaneCount;
  _camera = camera;
  _target = target;
  _anchor = anchor;
  _start = {side * (0.05 + 0.03 * lane), 0.22 + 0.04 * lane};
  _horizontalTravel = side * (style.travel + 0.16 * lane);
  _arcHeight = style.arcHeight + 0.09 * lane;
  _duration = style.duration;
}

bool DamagePop::Animate(double elapsed) {
  // Also protects the division below: before `Begin` the duration is 0.
  if (elapsed >= _duration) return false;
  // When the target is gone the last anchor stays, so the number finishes its arc there.
  if (_target) _anchor = _target->DamageTextPoint();

  const double t = elapsed / _duration;
  const double swish = EaseOut(t, 2);
  const Camera* camera = LiveCamera(_camera);
  const ViewPlane view = ViewPlane::Facing(camera);
  const Vec3 offset = view.Offset(_start.x + swish * _horizontalTravel, _start.y + Rise * t + _arcHeight * Parabola(t));
  const double roll = Lerp(-8, 5, swish) * (_horizontalTravel >= 0 ? 1 : -1);
  const double scale = ScaleAt(t);
  // The half-width grows with the pop, so the number keeps clear even at its largest, 1.16 times
  // full size.
  const Vec3 position = KeepInsideSides(WorldCurve::Apply(_anchor) + offset, _halfWidth * scale, view, camera);
  view.Place(GetNode(), position, roll, Vec3(scale));
  // Opaque until 0.58 of the duration, half faded at 0.79.
  _group->SetAlpha(1 - InverseLerp(FadeStart, 1, t));
  return true;
}

}  // namespace cindervale::world
