#pragma once

#include <cstdint>
#include <unordered_set>
#include <vector>

#include "engine/render/draw_list.h"
#include "platform/gl/gl_program.h"

namespace cindervale::engine {
class Mesh;
}

namespace cindervale::platform {

enum class ShaderVariant : int { Plain, Shadowed, ShadowPass };

/// The GL copies of textures, meshes, canvas geometry and shaders: made at first use, kept up to date, and freed with
/// their resource or with this.
class GlResources {
 public:
  explicit GlResources(bool richShading);
  ~GlResources();

  void Bind(const Texture& texture, int unit);
  void Bind(const CanvasGeometry& geometry);
  /// Its instances begin at `firstInstance` in the buffer of `DrawInstance`s.
  void Bind(const Mesh& mesh, GLuint instanceBuffer, int firstInstance);
  /// Null for a broken shader, which is logged once.
  GlProgram* ProgramOf(const Shader& shader, ShaderVariant variant);

 private:
  struct Tracked;
  struct TextureCopy;
  struct GeometryCopy;
  struct ShaderCopy;

  template <class Copy>
  Copy& CopyOf(const GpuResource& resource);
  void Upload(const Texture& texture, bool first);
  void ApplySampling(const Sampling& sampling) const;

  bool _richShading;
  bool _hasAnisotropy;
  std::unordered_set<const GpuResource*> _copied;
  std::vector<std::uint8_t> _premultiplied;
};

}  // namespace cindervale::platform
