#pragma once

#include <span>

#include "engine/canvas/canvas_mesh.h"
#include "engine/canvas/canvas_rect.h"

namespace cindervale::engine {

/// Draws recoloured, shifted copies behind the graphic on its node. They fade with the graphic's alpha.
class MeshEffect : public Widget {
 public:
  Color GetColor() const { return _color; }
  void Configure(Color color, const Vec2& distance);

  void Apply(CanvasMesh& mesh) const;
  void Describe(Fields& fields) override;

 private:
  /// What the distance is multiplied by, for each copy.
  virtual std::span<const Vec2> Directions() const = 0;

  Color _color{0, 0, 0, 0.5f};
  Vec2 _distance{1, -1};
};

class ShadowEffect final : public MeshEffect {
 private:
  std::span<const Vec2> Directions() const override;
};

/// Four copies, one toward each corner. A text has an outline of its own, which is finer and cheaper.
class OutlineEffect final : public MeshEffect {
 private:
  std::span<const Vec2> Directions() const override;
};

}  // namespace cindervale::engine
