#pragma once

#include <array>
#include <variant>
#include <vector>

#include "engine/render/canvas_batch.h"
#include "engine/render/material.h"
#include "engine/render/rendering.h"

namespace cindervale::engine {

/// One copy of a mesh. The comments give each member's attributes in a shader.
struct DrawInstance {
  using Floats = std::array<float, 4>;

  std::array<Floats, 3> rows;                        ///< vec4 aModel0..2: to the world around the camera
  std::array<Floats, Shader::InstanceSlots> values;  ///< vec4 aInstance0..2
};

/// What the instances of one draw have in common.
struct MeshLook {
  const Mesh* mesh = nullptr;
  const Material* material = nullptr;
  /// When set, these come before the material's values.
  const Texture* mainTexture = nullptr;
  const PropertyBlock* block = nullptr;
  bool receivesShadows = false;
  /// Scaled inside out, so that the other side of each triangle is its front.
  bool mirrored = false;

  bool operator==(const MeshLook&) const = default;
};

struct MeshDraw {
  MeshLook look;
  int firstInstance = 0;
  int instanceCount = 0;
};

/// One frame, culled and in order. Space has the world's axes and the camera at its origin, so floats are enough.
/// What it points to holds until the frame ends.
struct DrawList {
  using SceneDraw = std::variant<MeshDraw, CanvasBatch>;

  Color background;
  Mat4 viewProjection{1};
  /// From the unbent world to the clip space of the sun's shadow map.
  Mat4 shadowProjection{1};
  /// The globals, with the sun, fog and time of this frame.
  ShaderValues values;
  std::vector<DrawInstance> instances;

  std::vector<SceneDraw> shadowCasters;
  /// The transform of a canvas batch leads to clip space here and in `overlay`.
  std::vector<SceneDraw> scene;
  std::vector<CanvasBatch> overlay;

  DrawStats Count() const;
};

/// What turns draw lists into pixels.
class RenderDevice {
 public:
  virtual ~RenderDevice() = default;

  /// The side of the shadow map in texels; 0 for a device that draws no shadows.
  virtual int ShadowMapSize() const = 0;
  virtual void Draw(const DrawList& list) = 0;
};

}  // namespace cindervale::engine
