#include "engine/canvas/scroll_view.h"

#include "engine/canvas/layout_rules.h"
#include "engine/core/enum_names.h"
#include "engine/core/time.h"
#include "engine/scene/fields.h"

namespace cindervale::engine {
namespace {

/// The share of its speed that coasting content keeps after a second.
constexpr double SpeedKept = 0.135;
constexpr double RestingSpeed = 2;
constexpr double RestingDistance = 0.05;
constexpr double SpringSeconds = 0.1;
/// How readily the content follows a pull past its end.
constexpr double Give = 0.55;
/// How quickly the measured speed follows the finger's, per second.
constexpr double SpeedTracking = 20;

/// Nears the viewport's length however far the pull goes.
double Stretched(double pull, double viewLength) {
  return viewLength > 0 ? std::copysign(viewLength - viewLength / (std::abs(pull) * Give / viewLength + 1), pull) : 0;
}

}  // namespace

std::span<const std::string_view> EnumNames(ScrollAxis) {
  static constexpr std::string_view Names[] = {"Horizontal", "Vertical"};
  static_assert(NamesMatchEnum<ScrollAxis>(Names));
  return Names;
}

std::span<const std::string_view> EnumNames(ScrollEnds) {
  static constexpr std::string_view Names[] = {"Elastic", "Clamped"};
  static_assert(NamesMatchEnum<ScrollEnds>(Names));
  return Names;
}

double ScrollView::NormalizedPosition() const {
  if (!_content) return 0;
  const auto [low, high] = GetTravel();
  return high > low ? (high - Position()) / (high - low) : Axis();
}

void ScrollView::SetNormalizedPosition(double position) {
  if (!_content) return;
  if (SizeFitter* fitter = _content->GetNode().Get<SizeFitter>()) fitter->Apply();
  const auto [low, high] = GetTravel();
  MoveTo(Lerp(high, low, position));
  StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  const std::optional<Vec2> start = Viewport().ScreenToLocal(event.position);
  if (_grip || !_content || !start) return;
  _grip = Grip{event.pointerId, (*start)[Axis()], Position()};
  _lastPosition = Position();
}

void ScrollView::OnDrag(const PointerEvent& event) {
  const std::optional<Vec2> point = Viewport().ScreenToLocal(event.position);
  if (!_grip || _grip->pointerId != event.pointerId || !_content || !point) return;

  const double wanted = _grip->contentStart + (*point)[Axis()] - _grip->pointerStart;
  const auto [low, high] = GetTravel();
  const double allowed = Clamp(wanted, low, high);
  const bool isElastic = _settings.ends == ScrollEnds::Elastic;
  MoveTo(isElastic ? allowed + Stretched(wanted - allowed, Viewport().Size()[Axis()]) : allowed);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
  if (_grip && _grip->pointerId == event.pointerId) _grip.reset();
}

void ScrollView::OnWheel(const PointerEvent& event) {
  if (!_content || _grip) return;
  const double towardStart = _settings.axis == ScrollAxis::Vertical ? -1 : 1;
  const auto [low, high] = GetTravel();
  MoveTo(Clamp(Position() + towardStart * event.wheel * _settings.sensitivity, low, high));
  StopMovement();
}

void ScrollView::Describe(Fields& fields) {
  fields("content", _content)("viewport", _viewport)("axis", _settings.axis)("ends", _settings.ends);
  fields("inertia", _settings.inertia)("sensitivity", _settings.sensitivity);
}

void ScrollView::OnLateUpdate() {
  const double seconds = Time::UnscaledDelta();
  // A popup may open from a scale of nothing, at which there is no measuring the travel.
  if (!_content || seconds <= 0 || GetNode().WorldScale()[Axis()] == 0) return;
  if (!_grip) return Coast(seconds);

  const double speed = (Position() - std::exchange(_lastPosition, Position())) / seconds;
  _velocity = _settings.inertia ? Lerp(_velocity, speed, seconds * SpeedTracking) : 0;
}

void ScrollView::OnDisable() {
  _grip.reset();
  StopMovement();
}

void ScrollView::MoveTo(double position) {
  Vec2 anchored = _content->AnchoredPosition();
  anchored[Axis()] = position;
  _content->SetAnchoredPosition(anchored);
}

ScrollView::Travel ScrollView::GetTravel() const {
  const int axis = Axis();
  const Node& content = _content->GetNode();
  const Node& viewport = Viewport().GetNode();
  // Both rectangles are measured in the space of the content's parent.
  Rect view = Viewport().LocalRect();
  if (const Node* parent = content.Parent(); parent && parent != &viewport) {
    const auto carry = [&](const Vec2& point) { return Vec2(parent->ToLocal(viewport.ToWorld(Vec3(point, 0)))); };
    view = {carry(view.min), carry(view.max)};
  }
  const Rect own = _content->LocalRect();
  const double scale = content.LocalScale()[axis];
  const double anchor = content.LocalPosition()[axis] - Position();

  const double low = view.max[axis] - own.max[axis] * scale - anchor;
  const double high = view.min[axis] - own.min[axis] * scale - anchor;
  if (low <= high) return {low, high};
  // Content that is too short to scroll rests at the top, or the left.
  const double rest = _settings.axis == ScrollAxis::Vertical ? low : high;
  return {rest, rest};
}

void ScrollView::Coast(double seconds) {
  const auto [low, high] = GetTravel();
  const double position = Position();
  const double allowed = Clamp(position, low, high);
  const bool isElastic = _settings.ends == ScrollEnds::Elastic;
  if (isElastic && std::abs(position - allowed) > RestingDistance) {
    return MoveTo(SmoothDamp(position, allowed, _velocity, SpringSeconds, Infinity, seconds));
  }

  _velocity *= std::pow(SpeedKept, seconds);
  if (std::abs(_velocity) < RestingSpeed || !_settings.inertia) _velocity = 0;
  double next = allowed + _velocity * seconds;
  if (!isElastic && next != Clamp(next, low, high)) {
    next = Clamp(next, low, high);
    _velocity = 0;
  }
  // The travel comes out a rounding apart from frame to frame, which must not repaint a resting list.
  if (_velocity != 0 || std::abs(next - position) > 1e-6) MoveTo(next);
}

}  // namespace cindervale::engine
