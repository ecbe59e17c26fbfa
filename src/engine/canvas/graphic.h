#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/canvas/canvas_mesh.h"
#include "engine/canvas/canvas_rect.h"
#include "engine/core/color.h"

namespace cindervale::engine {

/// Something drawn in a rectangle; a node has at most one. For a custom look, derive from it and fill in `BuildMesh`.
class Graphic : public Widget {
 public:
  Color GetColor() const { return _color; }
  void SetColor(Color color) { Change(_color, color); }
  void SetAlpha(double alpha) { SetColor(_color.WithAlpha(static_cast<float>(alpha))); }

  /// Whether its whole rectangle takes pointer hits, however transparent it is. Images do at first, texts do not.
  bool IsHitTarget() const { return _hitTarget; }
  void SetHitTarget(bool hitTarget) { _hitTarget = hitTarget; }

  /// Multiplies all that is drawn. It belongs to the control that targets this graphic.
  Color Tint() const { return _tint; }
  void SetTint(Color tint);

  /// Has `BuildMesh` called again before the graphic is next drawn. A new size does so by itself.
  void MarkMeshChanged();

  void Describe(Fields& fields) override;

 protected:
  /// Called only in frames that are drawn. The quads' colours should include `GetColor`.
  virtual void BuildMesh(CanvasMesh& mesh) const = 0;

  template <class T>
  void Change(T& member, const T& value) {
    if (member == value) return;
    member = value;
    MarkMeshChanged();
  }

 private:
  friend class CanvasPainter;

  /// What a mesh was built for.
  struct MeshKey {
    Rect rect;
    double pixelsPerUnit = 0;
    int atlasGeneration = 0;
    std::size_t effectCount = 0;

    bool operator==(const MeshKey&) const = default;
  };

  Color _color = Color::White;
  Color _tint = Color::White;
  bool _hitTarget = true;
  MeshKey _meshKey;
  std::vector<CanvasQuad> _quads;
};

}  // namespace cindervale::engine
