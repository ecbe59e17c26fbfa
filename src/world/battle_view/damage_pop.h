#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "world/layer.h"

namespace cindervale::engine {
class Camera;
class FadeGroup;
class TextLabel;
}  // namespace cindervale::engine

namespace cindervale::world {

class DamageTextTarget;

/// A damage number that swishes sideways off an enemy, on a `FloatingLayer` of a world canvas.
class DamagePop final : public Component {
 public:
  static constexpr std::size_t MaxPooled = 96;

  static DamagePop& Build(Node& layer);
  bool IsWhole() const { return _label && _group; }
  /// Successive sequence numbers go to alternate sides and through three lanes, so that quick hits stay readable.
  /// It faces `camera` and keeps inside its sides while that is live, and faces the world's axes without it.
  void Begin(const Handle<Camera>& camera, DamageTextTarget* target, const Vec3& anchor, std::string_view text,
             bool critical, std::uint32_t sequence);
  bool Animate(double elapsed);

 private:
  Handle<TextLabel> _label;
  Handle<FadeGroup> _group;

  Handle<Camera> _camera;
  Handle<DamageTextTarget> _target;
  Vec3 _anchor{};
  /// In world units on the view plane, like the next two.
  Vec2 _start{};
  double _horizontalTravel = 0;
  double _arcHeight = 0;
  double _duration = 0;
  /// Half the text's width at full size.
  double _halfWidth = 0;
};

}  // namespace cindervale::world
