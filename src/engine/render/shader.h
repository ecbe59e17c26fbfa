#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/gpu_resource.h"
#include "engine/render/shader_values.h"

namespace cindervale::engine {

class Fields;

/// Fragments are premultiplied: `Alpha` is source + destination x (1 - source alpha).
enum class Blend : int { Opaque, Alpha, Additive };
enum class Cull : int { Back, None };

/// Lower queues are drawn first. Up to `LastOpaque` near things go first and the sky follows; above it, far things.
struct RenderQueue {
  static constexpr int Opaque = 2000;
  static constexpr int LastOpaque = 2500;
  static constexpr int Transparent = 3000;
  static constexpr int Overlay = 4000;
};

struct RenderState {
  Blend blend = Blend::Opaque;
  Cull cull = Cull::Back;
  bool depthTest = true;
  bool depthWrite = true;
  int queue = RenderQueue::Opaque;
  /// Off, transparent things of one material stay together in one draw instead of taking turns with others by depth.
  bool depthSorted = true;

  void Describe(Fields& fields);
};

/// A program with its default state and properties: "<path>.json", which names a GLSL file (docs/drawing.md).
class Shader final : public GpuResource {
 public:
  /// How many properties of a shader may differ between the instances of one draw.
  static constexpr int InstanceSlots = 3;

  static std::shared_ptr<Shader> LoadResource(std::string_view path);
  /// Flat magenta, for what has no usable shader.
  static std::shared_ptr<Shader> Error();

  const std::string& Path() const { return _path; }
  const RenderState& State() const { return _state; }
  /// The properties that its materials have, with their defaults.
  const ShaderValues& Properties() const { return _properties; }
  /// The properties that reach it as the attributes `aInstance0` and on, rather than as uniforms.
  std::span<const PropertyId> InstanceProperties() const { return _instanceProperties; }
  bool CastsShadows() const { return _castsShadows; }
  bool ReceivesShadows() const { return _receivesShadows; }

  /// The text of both stages, with its definitions and includes written out. Throws `FormatError` for a missing file.
  std::string Source() const;

 private:
  std::string _path;
  std::string _sourceFile;
  std::vector<std::string> _defines;
  RenderState _state;
  ShaderValues _properties;
  std::vector<PropertyId> _instanceProperties;
  bool _castsShadows = false;
  bool _receivesShadows = false;
};

}  // namespace cindervale::engine
