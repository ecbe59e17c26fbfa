#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "world/layer.h"

namespace cindervale::engine {
class Renderer;
}

namespace cindervale::world {

/// Drives a health bar that is modelled in 3D, as an alternative to the one enemies put on the battle view's canvas.
class WorldHealthBarRig final : public Component {
 public:
  static constexpr double BackgroundWidth = 1.35;
  static constexpr double FillWidth = 1.27;
  static constexpr double FillToBackgroundWidthRatio = FillWidth / BackgroundWidth;
  static constexpr int ForegroundRenderQueue = 3000;
  static constexpr int ForegroundSortingOrder = 30;

  /// Takes the fill's present pose as full. Later calls change nothing.
  void Initialize();
  void RefreshPresentation();
  /// The fill shrinks toward its left end.
  void SetFraction(double fraction);

  /// Has the renderer drawn unlit and in front of the world. This changes its material for all who share it.
  static void ConfigureForegroundRenderer(Renderer* renderer);

  void Describe(Fields& fields) override;

 private:
  struct Pose {
    Vec3 position;
    Vec3 scale;
  };

  Handle<Node> _fill;
  std::optional<Pose> _full;
  bool _presentationInitialized = false;
};

}  // namespace cindervale::world
