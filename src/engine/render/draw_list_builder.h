#pragma once

#include <optional>

#include "engine/render/bend.h"
#include "engine/render/draw_queue.h"
#include "engine/render/view_volume.h"

namespace cindervale::engine {

/// What a renderer asks to have drawn. What it points to must last until the end of the frame.
struct Surface {
  const Mesh* mesh = nullptr;
  /// Null is the error shader.
  const Material* material = nullptr;
  const Texture* mainTexture = nullptr;
  const PropertyBlock* block = nullptr;
  /// Multiplies "_InstanceColor".
  Color instanceColor = Color::White;
  ShadowUse shadows;
  int sortingOrder = 0;
};

/// Makes the draw lists, one a frame, in memory that it keeps.
class DrawListBuilder final : public CanvasQueue {
 public:
  /// Without a camera the frame is black but for its overlays, and nothing else may be added.
  void Begin(const Camera* camera, int shadowMapSize);
  /// Holds until the next `Begin`.
  const DrawList& Finish();

  const ViewVolume& View() const { return _view; }
  /// Drops it unless it or its shadow may be seen.
  void Add(const Surface& surface, const Mat4& localToWorld, const Bounds& localBounds);

  void AddOverlay(const CanvasBatch& batch) override;
  void AddWorld(const CanvasBatch& batch, const Vec3& position, int sortingOrder) override;

 private:
  void SetUpSun(int shadowMapSize);
  void SetUpSurroundings();
  void AddSky(const Camera& camera);
  bool IsShadowSeen(const Bounds& caster) const;
  const Material& ErrorMaterial();
  DrawInstance InstanceOf(const Surface& surface, const Material& material, const Mat4& localToWorld) const;

  DrawList _list;
  DrawQueue _scene;
  DrawQueue _casters;
  ViewVolume _view;
  Bend _bend;
  std::optional<ShadowVolume> _shadows;
  std::optional<Material> _errorMaterial;
  bool _hasCamera = false;
};

}  // namespace cindervale::engine
