#pragma once

#include "engine/scene/component.h"
#include "world/layer.h"

namespace cindervale::world {

/// Marks where the shots of a weapon model start.
class WeaponArtRig final : public Component {
 public:
  /// Its +z is the barrel. Null when none was authored.
  Node* Muzzle() const { return _muzzle.Get(); }

  void Describe(Fields& fields) override;

 private:
  Handle<Node> _muzzle;
};

}  // namespace cindervale::world
