#pragma once

#include <memory>

#include "engine/render/renderer.h"

namespace cindervale::engine {

/// A ribbon between two points of the world, turned toward the camera. Its node's pose plays no part.
class LineRenderer final : public Renderer {
 public:
  struct End {
    Vec3 position{};
    double width = 0.1;
    Color color = Color::White;
  };

  End start;
  End end;

  void Submit(DrawListBuilder& builder) override;

 private:
  Bounds ContentBounds() const override;

  std::shared_ptr<Mesh> _ribbon;
};

}  // namespace cindervale::engine
