#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/render/texture.h"

namespace cindervale::engine {

class Shader;

/// The comments give each member's attribute in a shader. What the last means is the shader's own affair.
struct CanvasVertex {
  std::array<float, 3> position{};  ///< vec3 aPosition
  std::array<float, 2> uv{};        ///< vec2 aUv
  Color32 color;                    ///< vec4 aColor
  std::array<float, 2> params{};    ///< vec2 aParams
};

/// A canvas's triangles. They stay on the device until `MarkChanged` is called.
class CanvasGeometry final : public GpuResource {
 public:
  using GpuResource::MarkChanged;

  std::vector<CanvasVertex> vertices;
  std::vector<std::uint32_t> indices;
};

/// One draw call of a canvas. What it points to must last until the end of the frame.
struct CanvasBatch {
  const Shader* shader = nullptr;
  const CanvasGeometry* geometry = nullptr;
  /// For the shader's one sampler; null is white.
  const Texture* atlas = nullptr;
  /// From the vertices to the picture's pixels (overlay) or to the world. The shader gets all of the way to clip space
  /// as `uniform mat4 uCanvasToClip`.
  Mat4 transform{1};

  int IndexCount() const { return static_cast<int>(geometry->indices.size()); }
};

}  // namespace cindervale::engine
