#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/render/texture.h"

namespace cindervale::engine {

class Shader;

/// The comments give each member's attribute in a shader. What the last three mean is the shader's own affair.
struct CanvasVertex {
  std::array<float, 3> position{};  ///< vec3 aPosition
  std::array<float, 2> uv{};        ///< vec2 aUv
  Color32 color;                    ///< vec4 aColor
  Color32 color2;                   ///< vec4 aColor2
  std::array<float, 4> params{};    ///< vec4 aParams
  std::array<float, 4> params2{};   ///< vec4 aParams2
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
  static constexpr int TextureSlots = 4;

  const Shader* shader = nullptr;
  const CanvasGeometry* geometry = nullptr;
  int firstIndex = 0;
  int indexCount = 0;
  /// `uTexture0` to `uTexture3`; null is white.
  std::array<const Texture*, TextureSlots> textures{};
  /// From the vertices to the picture's pixels (overlay) or to the world. The shader gets all of the way to clip space
  /// as `uniform mat4 uCanvasToClip`.
  Mat4 transform{1};
  /// A scissor rectangle in the picture's pixels.
  std::optional<Rect> clip;
};

}  // namespace cindervale::engine
