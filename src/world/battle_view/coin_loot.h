#pragma once

#include <cstdint>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "world/art/art_references.h"

namespace cindervale::engine {
class Camera;
class CanvasRect;
class Image;
}  // namespace cindervale::engine

namespace cindervale::world {

class GameAudioService;
struct ViewPlane;

/// The coins dropped by one kill. Its points are on the unbent road.
struct CoinBurst {
  SpriteRef sprite;
  /// From the bottom of the visible coin to the middle of its picture, as a share of the picture's height.
  double bottomToCenterRatio = 0.5;
  Vec3 enemyPosition{};
  Vec3 ground{};
  bool lavish = false;
  std::uint32_t sequence = 0;
  /// The overlay whose bottom edge the coins fly to.
  Handle<CanvasRect> overlay;
  /// What the coins face and fly toward while it is live; without it they face the world's axes and fly to its origin.
  Handle<Camera> camera;
  /// Where they ring as they land and are collected; silent without it.
  Handle<GameAudioService> audio;

  int Count() const { return lavish ? 10 : 1; }
};

/// A coin that jumps out of an enemy, bounces, lies on the road and then flies to the player, on a `FloatingLayer` of
/// a world canvas.
class CoinLoot final : public Component {
 public:
  static constexpr std::size_t MaxPooled = 256;
  /// In canvas units.
  static constexpr double CoinScreenSize = 44;

  static CoinLoot& Build(Node& layer);
  bool IsWhole() const { return static_cast<bool>(_image); }
  void Begin(const CoinBurst& burst, int index);
  bool Animate(double elapsed);

 private:
  enum class Phase : int { Flight, Bounce, Grounded, Collect, Collected };

  double PhaseSeconds() const;
  void PoseInFlight(const ViewPlane& view, double t);
  void PoseBouncing(const ViewPlane& view, double t);
  void PoseGrounded(const ViewPlane& view, double seconds);
  void PoseCollecting(const ViewPlane& view, const Camera* camera, double t);
  Vec3 LandingPoint(const ViewPlane& view) const;
  Vec3 CollectTarget(const ViewPlane& view, const Camera* camera) const;

  Handle<Image> _image;
  Handle<CanvasRect> _overlay;
  Handle<Camera> _camera;
  Handle<GameAudioService> _audio;
  Phase _phase = Phase::Flight;
  double _phaseStart = 0;

  Vec3 _burstOrigin{};
  Vec3 _ground{};
  /// From the ground point, in world units on the view plane.
  Vec2 _landingOffset{};
  Vec3 _settled{};
  /// From -1 for the leftmost coin of a lavish burst to 1 for the rightmost.
  double _spread = 0;
  double _flightDuration = 0;
  double _arcHeight = 0;
  double _groundedDelay = 0;
  double _spinDegrees = 0;
};

}  // namespace cindervale::world
