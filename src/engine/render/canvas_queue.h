#pragma once

#include "engine/render/canvas_batch.h"

namespace cindervale::engine {

/// Where canvases hand in their batches while a frame's draw list is made (see `Rendering::CollectCanvases`).
class CanvasQueue {
 public:
  /// Drawn over the finished scene, in the order of the calls and without depth.
  virtual void AddOverlay(const CanvasBatch& batch) = 0;
  /// Drawn among the scene's transparent things: by `sortingOrder`, then from far to near by `position`.
  /// The shader's state decides whether the scene hides it. It is not bent with the road.
  virtual void AddWorld(const CanvasBatch& batch, const Vec3& position, int sortingOrder) = 0;

 protected:
  ~CanvasQueue() = default;
};

}  // namespace cindervale::engine
