#pragma once

#include <cstdint>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "world/layer.h"

namespace cindervale::engine {
class Image;
}

namespace cindervale::world {

/// The ring of chips thrown by one hit.
struct HitSpray {
  /// From the middle of the overlay, in its units.
  Vec2 origin{};
  Color targetColor;
  bool critical = false;
  std::uint32_t sequence = 0;

  int Count() const { return critical ? 9 : 6; }
};

/// One chip of a spray, on a `FloatingLayer` of the overlay.
class HitParticle final : public Component {
 public:
  static constexpr std::size_t MaxPooled = 320;

  static HitParticle& Build(Node& layer);
  bool IsWhole() const { return static_cast<bool>(_image); }
  void Begin(const HitSpray& spray, int index);
  bool Animate(double elapsed);

 private:
  Handle<Image> _image;
  Vec2 _origin{};
  Vec2 _velocity{};
  double _spin = 0;
  double _duration = 0;
};

}  // namespace cindervale::world
