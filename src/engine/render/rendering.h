#pragma once

#include "engine/core/event.h"
#include "engine/render/canvas_queue.h"

namespace cindervale::engine {

class Camera;
class DrawList;
class RenderDevice;

struct DrawStats {
  int drawCalls = 0;
  int triangles = 0;
};

/// The drawing of a frame. Its events lose their subscribers when the runtime ends.
class Rendering {
 public:
  /// Raised for the main camera in every frame, with or without a device, before anything is culled.
  static Event<Camera&>& BeginCamera();
  /// Raised only in frames that are drawn.
  static Event<CanvasQueue&>& CollectCanvases();

  /// Frames are drawn while there is a device, which the caller keeps alive; null stops the drawing.
  static void SetDevice(RenderDevice* device);
  /// Of the last frame drawn, shadows and canvases included.
  static DrawStats LastStats();

 private:
  friend class Runtime;

  static void Reset();
  static void RunFrame();
};

}  // namespace cindervale::engine
