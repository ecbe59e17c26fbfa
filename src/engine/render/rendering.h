#pragma once

#include <memory>
#include <span>

#include "engine/core/event.h"
#include "engine/render/canvas_queue.h"

namespace cindervale::engine {

class Camera;
class Material;
class Mesh;
class RenderDevice;

struct DrawStats {
  int drawCalls = 0;
  int triangles = 0;
};

struct ShadowUse {
  bool cast = true;
  bool receive = true;

  bool operator==(const ShadowUse&) const = default;
};

/// The drawing of a frame. Its events lose their subscribers when the runtime ends.
class Rendering {
 public:
  /// Raised for the main camera in every frame, with or without a device, before anything is culled.
  static Event<Camera&>& BeginCamera();
  /// Raised only in frames that are drawn.
  static Event<CanvasQueue&>& CollectCanvases();

  /// Draws a copy of the mesh for each local-to-world matrix, in this frame only. Copies are culled one by one and
  /// there is no limit to their number. Throws `ArgumentError` without a mesh or a material, and
  /// `InvalidOperationError` if the material has instancing off.
  static void DrawInstanced(const std::shared_ptr<Mesh>& mesh, const std::shared_ptr<Material>& material,
                            std::span<const Mat4> matrices, ShadowUse shadows = {});

  /// Frames are drawn while there is a device, which the caller keeps alive; null stops the drawing.
  static void SetDevice(RenderDevice* device);
  /// Of the last frame drawn, shadows and canvases included.
  static DrawStats LastStats();

 private:
  friend class Runtime;

  /// Also registers the drawing components and the model importer.
  static void Reset();
  static void RunFrame();
};

}  // namespace cindervale::engine
