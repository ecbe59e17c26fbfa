#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "world/layer.h"

namespace cindervale::world {

/// Turns its node about its own axes, in scaled time.
class DronePropellerSpinner final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnUpdate() override;

  Vec3 _degreesPerSecond{0, 720, 0};
};

}  // namespace cindervale::world
