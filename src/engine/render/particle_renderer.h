#pragma once

#include "engine/render/renderer.h"

namespace cindervale::engine {

/// Draws the particles of the system on its node as quads that face the camera, scaled with the node. Each one's colour
/// is the material's "_InstanceColor".
class ParticleRenderer final : public Renderer {
 public:
  void Describe(Fields& fields) override;
  void Submit(DrawListBuilder& builder) override;

 private:
  Bounds ContentBounds() const override { return {}; }

  /// Above 0, a quad's vertical axis follows its motion and grows by the distance covered in this many seconds.
  double _stretch = 0;
};

}  // namespace cindervale::engine
