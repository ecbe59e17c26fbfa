/*
 * Poses one chip of a hit from its spray and index. Begin fixes the size, colour, velocity, spin
 * and duration once, and Animate works out each pose from the elapsed time alone, so no error
 * builds up from frame to frame.
 */
#include "world/battle_view/hit_particle.h"

#include "engine/scene/node.h"
#include "world/battle_view/battle_widgets.h"

namespace cindervale::world {
namespace {

constexpr double MinWidth = 8;
constexpr double MinSpeed = 78;
constexpr double MinDuration = 0.22;
constexpr double MaxSpin = 520;
constexpr double Fall = 130;
constexpr double Whitening = 0.58;
constexpr double FadeStart = 0.34;

/// The extras are what the liveliest chip has over the least lively.
struct SprayStyle {
  Color spark;
  double extraWidth;
  double extraSpeed;
  double extraDuration;
  double lift;
};
constexpr SprayStyle PlainStyle{Color::Hex(0xFFE89A), 6, 54, 0.09, 26};
constexpr SprayStyle CriticalStyle{Color::Hex(0xFFB24A), 11, 90, 0.16, 38};

}  // namespace

HitParticle& HitParticle::Build(Node& layer) {
  Image& image = CreateImage("HitParticle", layer, Color::White);
  image.SetSprite(SolidSprite());
  auto& particle = image.GetNode().Add<HitParticle>();
  particle._image = image;
  return particle;
}

void HitParticle::Begin(const HitSpray& spray, int index) {
  const SprayStyle& style = spray.critical ? CriticalStyle : PlainStyle;
  // One value drives width, speed, spin and duration together, so a wider chip also flies faster
  // and lasts longer.
  const double liveliness = Scatter(spray.sequence * 0.41 + index * 0.67);
  // The chips share the circle evenly, and each new spray is turned by 47 degrees more. Chip 1 of
  // 6 in spray 2 leaves at 94 + 60 = 154 degrees.
  const double angle = Radians(spray.sequence * 47.0 + 360.0 * index / spray.Count());

  const double width = MinWidth + style.extraWidth * liveliness;
  _image->GetRect().SetSizeDelta({width, width * (0.45 + 0.3 * liveliness)});
  _image->SetColor(index % 2 == 0 ? Lerp(spray.targetColor, Color::White, Whitening) : style.spark);

  // The flight moves the node itself, which spares each frame a layout of all the rectangles above it.
  _image->GetRect().SetAnchoredPosition(spray.origin);
  // Read back only after the anchored position is set, since that is what puts the node at the
  // spray's origin.
  _origin = Vec2(GetNode().LocalPosition());
  _velocity = Vec2(std::cos(angle), std::sin(angle)) * (MinSpeed + style.extraSpeed * liveliness) + Vec2(0, style.lift);
  _spin = Lerp(-MaxSpin, MaxSpin, liveliness);
  _duration = MinDuration + style.extraDuration * liveliness;
}

bool HitParticle::Animate(double elapsed) {
  if (elapsed >= _duration) return false;
  const double t = elapsed / _duration;
  // With no factor of one half, the downward acceleration is twice Fall, 260 units per second
  // squared.
  GetNode().SetLocalPosition(Vec3(_origin + _velocity * elapsed - Vec2(0, Fall * elapsed * elapsed), 0));
  GetNode().SetLocalRotation(AngleAxis(_spin * elapsed, AxisForward));
  GetNode().SetLocalScale(1 - 0.88 * t * t);
  _image->SetAlpha(1 - InverseLerp(FadeStart, 1, t));
  return true;
}

}  // namespace cindervale::world
