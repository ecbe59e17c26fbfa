#pragma once

#include "engine/scene/component.h"
#include "world/layer.h"

namespace cindervale::world {

/// Makes the bounds of the renderer on its node tall enough for wherever the bend takes it.
class CurvedRendererBoundsPadding final : public Component {
 public:
  void Configure(double verticalSize);
  void Describe(Fields& fields) override;

 private:
  void OnEnable() override { Pad(); }
  void Pad();

  double _minimumVerticalSize = 32;
};

}  // namespace cindervale::world
