/*
 * Swims a fish between chosen points of its tank, or moves it with the pointer while it is
 * dragged. Each update counts down the timers, picks a new destination if the old one is reached
 * or out of time, bends the velocity towards it, moves within the glass, and only then bounces and
 * turns the picture. Dragging suspends that loop but writes the same velocity and facing, so the
 * swim carries on from the way the finger moved.
 */
#include "ui/popups/aquarium/fish_motion.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"

namespace cindervale::ui {
namespace {

constexpr double HeadingSteer = 0.8;
/// The share of its speed that a fish must swim sideways before it turns round.
constexpr double FacingThreshold = 0.32;
constexpr double FacingLockDuration = 0.55;

constexpr double SlowestSpeed = 78;
/// Sends consecutive ids off in directions that never repeat.
constexpr float GoldenAngle = 137.508f;
constexpr double LongestStep = 0.05;
constexpr double ArrivalDistance = 40;
constexpr double ShortestLegSeconds = 11;
constexpr double LongestLegSeconds = 16;
constexpr double RestAfterDragSeconds = 0.4;
constexpr double LeastDragStep = 0.1;
constexpr double LeastTurningDragStep = 0.25;

// Gives the same share from 0 to 1, both included, for the same value. The unsigned arithmetic may
// wrap, and the mask keeps 24 bits, whose largest value is the divisor.
double Hash01(std::uint32_t value) {
  const std::uint32_t mixed = (value ^ 0xA3C59AC3u) * 0x9E3779B9u;
  return (((mixed ^ (mixed >> 16)) * 3635641u) & 0xFFFFFFu) / 16777215.0;
}

// Answers zero for a vector too short to have a direction, which avoids dividing by zero.
Vec2 DirectionOf(const Vec2& v) {
  const double length = Length(v);
  return length > 1e-5 ? v / length : Vec2(0, 0);
}

}  // namespace

void RuntimeAquariumFishMotion::Initialize(int instanceId, CanvasRect* visual, bool nativeFacesRight) {
  _instanceId = instanceId;
  _visual = visual;
  _nativeFacesRight = nativeFacesRight;

  // Speeds run from 78 to 112 units a second: id 3 gives 51 % 35 = 16, hence 94. The 64-bit
  // product cannot overflow for large ids.
  _speed = SlowestSpeed + static_cast<double>(std::abs(std::int64_t{instanceId} * 17 % 35));
  const double heading = Radians(std::fmod(static_cast<float>(instanceId) * GoldenAngle, 360.0f));
  _velocity = Vec2(std::cos(heading), std::sin(heading)) * _speed;
  // No time left makes the first update choose a destination.
  _destinationTimeRemaining = 0;
  _facingRight = _velocity.x >= 0;
  ApplyFacing();
}

void RuntimeAquariumFishMotion::BeginDrag(const Vec2& pointer) {
  _dragging = true;
  const std::optional<Vec2> grip = TryGetPointerAnchoredPosition(pointer);
  // Keeps the distance between finger and fish, so that the fish doesn't jump to the finger when
  // it is grabbed off its corner.
  _dragAnchoredOffset = grip ? GetRect().AnchoredPosition() - *grip : Vec2(0, 0);
}

void RuntimeAquariumFishMotion::DragTo(const Vec2& pointer) {
  const std::optional<Vec2> grip = TryGetPointerAnchoredPosition(pointer);
  if (!_dragging || !grip) return;

  const Vec2 before = GetRect().AnchoredPosition();
  MoveWithin(*GetRect().Parent(), *grip + _dragAnchoredOffset);
  // Measured after clamping, so pushing against the glass counts as no movement and leaves the
  // heading alone.
  const Vec2 step = GetRect().AnchoredPosition() - before;
  if (Length(step) <= LeastDragStep) return;

  _velocity = DirectionOf(step) * _speed;
  // A nearly vertical drag keeps the old facing, since a tiny sideways wobble would otherwise flip
  // the picture back and forth.
  if (std::abs(step.x) >= LeastTurningDragStep) _facingRight = step.x > 0;
  ApplyFacing();
}

void RuntimeAquariumFishMotion::EndDrag() {
  _dragging = false;
  _facingLockTimeRemaining = FacingLockDuration;
  // A leg with 9 seconds to go is cut to 0.4, so the fish soon sets a new course from where it was
  // dropped. The facing lock lasts longer, 0.55, and holds the picture still meanwhile.
  _destinationTimeRemaining = std::min(_destinationTimeRemaining, RestAfterDragSeconds);
}

// Starting this way only pauses the swim. It records no grip, so a later `DragTo` uses the offset
// from the last `BeginDrag`.
void RuntimeAquariumFishMotion::SetDragging(bool dragging) {
  if (!dragging) return EndDrag();
  _dragging = true;
}

void RuntimeAquariumFishMotion::OnUpdate() {
  const CanvasRect& fish = GetRect();
  const CanvasRect* tank = fish.Parent();
  if (_dragging || !tank || tank->Size().x <= fish.Size().x || tank->Size().y <= fish.Size().y) return;

  // After a hitch of 2 seconds the fish still moves by only 0.05 seconds' worth, not across the
  // tank in one leap.
  const double seconds = std::min(Time::UnscaledDelta(), LongestStep);
  _destinationTimeRemaining -= seconds;
  _facingLockTimeRemaining = std::max(0.0, _facingLockTimeRemaining - seconds);
  if (_destinationTimeRemaining <= 0 || Length(_destination - fish.AnchoredPosition()) < ArrivalDistance) {
    ChooseDestination(*tank);
  }

  Steer(seconds);
  Bounce(MoveWithin(*tank, fish.AnchoredPosition() + _velocity * seconds));
  FaceAlongVelocity();
}

// In a tank of 972 by 1104, a fish of 170 by 135 has 802 by 969 to move in, so x runs from 12 to
// 790 and y from -957 to -12.
Rect RuntimeAquariumFishMotion::Range(const CanvasRect& tank) const {
  const Vec2 room = tank.Size() - GetRect().Size();
  return {{EdgePadding, EdgePadding - room.y}, {room.x - EdgePadding, -EdgePadding}};
}

void RuntimeAquariumFishMotion::ChooseDestination(const CanvasRect& tank) {
  const std::uint32_t step = ++_wanderStep;
  const auto id = static_cast<std::uint32_t>(_instanceId);
  const Rect range = Range(tank);

  // Always the far side, so that a fish crosses the tank rather than dithering in a corner.
  const bool inLeftHalf = GetRect().AnchoredPosition().x < (range.min.x + range.max.x) / 2;
  // With x from 12 to 790, a fish in the left half heads for about 603 to 759. The height is drawn
  // separately from the middle 84% of the range.
  const Vec2 share{(inLeftHalf ? 0.76 : 0.04) + 0.2 * Hash01(step * 97 + id * 31),
                   0.08 + 0.84 * Hash01(step * 193 + id * 53)};
  _destination = range.min + range.Size() * share;
  _destinationTimeRemaining = Lerp(ShortestLegSeconds, LongestLegSeconds, Hash01(id * 71 + step * 251));
}

void RuntimeAquariumFishMotion::Steer(double seconds) {
  const Vec2 wanted = DirectionOf(_destination - GetRect().AnchoredPosition());
  if (wanted == Vec2(0, 0)) return;
  // The share turned depends on elapsed time, not on the frame count: about 4% for 0.05 seconds.
  // Blending shortens the vector, so it is brought back to full speed.
  _velocity = DirectionOf(Lerp(_velocity, wanted * _speed, 1 - std::exp(-HeadingSteer * seconds))) * _speed;
}

Vec2 RuntimeAquariumFishMotion::MoveWithin(const CanvasRect& tank, const Vec2& wanted) {
  const Rect range = Range(tank);
  const Vec2 kept{Clamp(wanted.x, range.min.x, range.max.x), Clamp(wanted.y, range.min.y, range.max.y)};
  GetRect().SetAnchoredPosition(kept);
  return kept - wanted;
}

void RuntimeAquariumFishMotion::Bounce(const Vec2& push) {
  if (push.x != 0) {
    // The push points inward, so taking its sign sends the fish off the glass, while one already
    // heading inward isn't turned back into it. Clearing the lock lets it face its new way at
    // once.
    _velocity.x = std::copysign(_velocity.x, push.x);
    _facingLockTimeRemaining = 0;
  }
  if (push.y != 0) _velocity.y = std::copysign(_velocity.y, push.y);
  if (push != Vec2(0, 0)) _destinationTimeRemaining = 0;
}

void RuntimeAquariumFishMotion::FaceAlongVelocity() {
  const bool swimsRight = _velocity.x > 0;
  // At speed 100 a fish must swim at least 32 sideways to turn. Together with the lock, this stops
  // a nearly vertical course from flickering.
  const bool swimsSideways = std::abs(_velocity.x) >= _speed * FacingThreshold;
  if (_facingLockTimeRemaining > 0 || swimsRight == _facingRight || !swimsSideways) return;
  _facingRight = swimsRight;
  _facingLockTimeRemaining = FacingLockDuration;
  ApplyFacing();
}

void RuntimeAquariumFishMotion::ApplyFacing() const {
  // Only the picture is mirrored, not the fish's own rectangle, so its position and pointer area
  // stay put.
  if (_visual) _visual->GetNode().SetLocalScale({_facingRight == _nativeFacesRight ? 1 : -1, 1, 1});
}

std::optional<Vec2> RuntimeAquariumFishMotion::TryGetPointerAnchoredPosition(const Vec2& pointer) const {
  const CanvasRect* tank = GetRect().Parent();
  const std::optional<Vec2> local = tank ? tank->ScreenToLocal(pointer) : std::nullopt;
  if (!local) return std::nullopt;
  // The parent's local point is measured from the fish's anchor in the parent, which makes it
  // comparable with an anchored position.
  return *local - (tank->LocalRect().min + tank->Size() * GetRect().AnchorMin());
}

}  // namespace cindervale::ui
