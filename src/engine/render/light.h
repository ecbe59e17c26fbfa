#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace cindervale::engine {

/// A directional light, shining along its node's +z. There is no other kind, and only the sun has an effect.
class Light final : public Component {
 public:
  /// The one that the render settings name if it is active and enabled, else the first that is; null without any.
  static Light* Sun();

  Color color = Color::White;
  double intensity = 1;
  /// How dark its shadows are, from 0 (none are drawn) to 1.
  double shadowStrength = 1;

  void Describe(Fields& fields) override;
  int UpdateOrder() const override { return -32000; }

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace cindervale::engine
