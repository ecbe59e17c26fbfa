#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "world/layer.h"

namespace cindervale::engine {
class Renderer;
}

namespace cindervale::world {

/// Marks the pieces of a paw model that take a skin's colours.
class FirstPersonHandArtRig final : public Component {
 public:
  void Configure(Renderer* hand, Renderer* sleeve, const std::vector<Renderer*>& fingers);
  /// Gives each piece a tinted material of its own; the shared ones are left as they are.
  void ApplyPalette(Color skin, Color sleeve);
  Renderer* SleeveRenderer() const { return _sleeve.Get(); }

  void Describe(Fields& fields) override;

 private:
  Handle<Renderer> _hand;
  Handle<Renderer> _sleeve;
  std::vector<Handle<Renderer>> _fingers;
};

}  // namespace cindervale::world
