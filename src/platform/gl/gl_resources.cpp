#include "platform/gl/gl_resources.h"

#include <cstring>
#include <optional>

#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/render/mesh.h"

// Needs the types of the core header.
#include <GLES2/gl2ext.h>

namespace cindervale::platform {
namespace {

constexpr float Anisotropy = 8;
/// By `ShaderVariant`.
constexpr std::array<std::string_view, 3> VariantDefinitions{"", "#define RECEIVE_SHADOWS\n", "#define SHADOW_PASS\n"};

struct VertexMember {
  Attribute attribute;
  GLint components;
  GLenum type;
  std::size_t offset;
};

constexpr std::array<VertexMember, 4> MeshLayout{{
    {PositionAttribute, 3, GL_FLOAT, offsetof(MeshVertex, position)},
    {NormalAttribute, 3, GL_FLOAT, offsetof(MeshVertex, normal)},
    {UvAttribute, 2, GL_FLOAT, offsetof(MeshVertex, uv)},
    {ColorAttribute, 4, GL_UNSIGNED_BYTE, offsetof(MeshVertex, color)},
}};

constexpr std::array<VertexMember, 4> CanvasLayout{{
    {PositionAttribute, 3, GL_FLOAT, offsetof(CanvasVertex, position)},
    {UvAttribute, 2, GL_FLOAT, offsetof(CanvasVertex, uv)},
    {ColorAttribute, 4, GL_UNSIGNED_BYTE, offsetof(CanvasVertex, color)},
    {ParamsAttribute, 2, GL_FLOAT, offsetof(CanvasVertex, params)},
}};

constexpr GLuint InstanceAttributes = sizeof(DrawInstance) / sizeof(DrawInstance::Floats);

void PointAt(GLuint attribute, GLint components, GLenum type, GLsizei stride, std::size_t offset) {
  glVertexAttribPointer(attribute, components, type, type != GL_FLOAT, stride, reinterpret_cast<const void*>(offset));
}

bool HasExtension(const char* name) {
  const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
  return extensions && std::strstr(extensions, name);
}

void Premultiply(std::span<const std::uint8_t> straight, std::vector<std::uint8_t>& result) {
  result.assign(straight.begin(), straight.end());
  for (std::size_t i = 0; i < result.size(); i += 4) {
    const unsigned alpha = result[i + 3];
    if (alpha == 255) continue;
    for (std::size_t channel = i; channel < i + 3; ++channel) result[channel] = (result[channel] * alpha + 127) / 255;
  }
}

}  // namespace

struct GlResources::Tracked : GpuResource::Copy {
  ~Tracked() override { owner->_copied.erase(resource); }

  /// True once for each change of the resource.
  bool CatchUp() { return std::exchange(revision, resource->Revision()) != resource->Revision(); }

  GlResources* owner = nullptr;
  const GpuResource* resource = nullptr;
  std::uint64_t revision = 0;
};

struct GlResources::TextureCopy : Tracked {
  GlTexture name;
  /// Empty until the first upload.
  std::optional<Sampling> sampling;
};

struct GlResources::GeometryCopy : Tracked {
  /// The vertex array must be bound.
  template <class Vertex>
  void Upload(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
              std::span<const VertexMember> layout, GLenum usage) const {
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices) * sizeof(Vertex), vertices.data(), usage);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * sizeof(std::uint32_t), indices.data(), usage);
    for (const VertexMember& member : layout) {
      glEnableVertexAttribArray(member.attribute);
      PointAt(member.attribute, member.components, member.type, sizeof(Vertex), member.offset);
    }
  }

  GlVertexArray vertexArray;
  GlBuffer vertexBuffer;
  GlBuffer indexBuffer;
};

struct GlResources::ShaderCopy : Tracked {
  std::array<std::optional<GlProgram>, VariantDefinitions.size()> programs;
  bool broken = false;
};

GlResources::GlResources(bool richShading)
    : _richShading(richShading), _hasAnisotropy(HasExtension("GL_EXT_texture_filter_anisotropic")) {}

GlResources::~GlResources() {
  while (!_copied.empty()) (*_copied.begin())->DeviceCopy().reset();
}

template <class Copy>
Copy& GlResources::CopyOf(const GpuResource& resource) {
  auto& slot = resource.DeviceCopy();
  if (!slot) {
    auto copy = std::make_unique<Copy>();
    copy->owner = this;
    copy->resource = &resource;
    _copied.insert(&resource);
    slot = std::move(copy);
  }
  return static_cast<Copy&>(*slot);
}

void GlResources::Bind(const Texture& texture, int unit) {
  auto& copy = CopyOf<TextureCopy>(texture);
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, copy.name);

  const bool changed = copy.CatchUp();
  if (!changed && copy.sampling == texture.GetSampling()) return;
  if (changed) Upload(texture, !copy.sampling);
  copy.sampling = texture.GetSampling();
  ApplySampling(*copy.sampling);
  if (copy.sampling->mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

void GlResources::Upload(const Texture& texture, bool first) {
  auto [firstRow, endRow] = texture.TakeChangedRows();
  if (first) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    firstRow = 0;
    endRow = texture.Height();
  }

  // A band at a time, so that a large atlas needs no second copy of itself.
  constexpr int BandRows = 64;
  const std::size_t stride = static_cast<std::size_t>(texture.Width()) * Texture::BytesPerPixel();
  for (int row = firstRow; row < endRow; row += BandRows) {
    const int rows = std::min(BandRows, endRow - row);
    const auto band = texture.Pixels().subspan(row * stride, rows * stride);
    Premultiply(band, _premultiplied);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, row, texture.Width(), rows, GL_RGBA, GL_UNSIGNED_BYTE, _premultiplied.data());
  }
  texture.ReleasePixels();
}

void GlResources::ApplySampling(const Sampling& sampling) const {
  const GLint filter = sampling.filter == TextureFilter::Linear ? GL_LINEAR : GL_NEAREST;
  const GLint wrap = sampling.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  const bool blendLevels = sampling.mipmaps && filter == GL_LINEAR;
  const GLint smoothLevels = _richShading ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, blendLevels ? smoothLevels : filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  if (_richShading && _hasAnisotropy) {
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, blendLevels && wrap == GL_REPEAT ? Anisotropy : 1);
  }
}

void GlResources::Bind(const CanvasGeometry& geometry) {
  auto& copy = CopyOf<GeometryCopy>(geometry);
  glBindVertexArray(copy.vertexArray);
  if (copy.CatchUp()) copy.Upload<CanvasVertex>(geometry.vertices, geometry.indices, CanvasLayout, GL_DYNAMIC_DRAW);
}

void GlResources::Bind(const Mesh& mesh, GLuint instanceBuffer, int firstInstance) {
  auto& copy = CopyOf<GeometryCopy>(mesh);
  glBindVertexArray(copy.vertexArray);
  if (copy.CatchUp()) {
    copy.Upload(mesh.Vertices(), mesh.Indices(), MeshLayout, GL_STATIC_DRAW);
    for (GLuint i = 0; i < InstanceAttributes; ++i) {
      glEnableVertexAttribArray(FirstInstanceAttribute + i);
      glVertexAttribDivisor(FirstInstanceAttribute + i, 1);
    }
  }

  // ES 3.0 has no base instance, so the attributes move instead.
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
  for (GLuint i = 0; i < InstanceAttributes; ++i) {
    PointAt(FirstInstanceAttribute + i, 4, GL_FLOAT, sizeof(DrawInstance),
            firstInstance * sizeof(DrawInstance) + i * sizeof(DrawInstance::Floats));
  }
}

GlProgram* GlResources::ProgramOf(const Shader& shader, ShaderVariant variant) {
  auto& copy = CopyOf<ShaderCopy>(shader);
  const auto index = static_cast<std::size_t>(variant);
  auto& program = copy.programs[index];
  if (!program && !copy.broken) {
    try {
      program.emplace(std::string(VariantDefinitions[index]) + (_richShading ? "#define RICH\n" : ""), shader.Source());
    } catch (const FormatError& error) {
      Log::Error(shader.Path() + ": the shader is broken (" + error.what() + ")");
      copy.broken = true;
    }
  }
  return program ? &*program : nullptr;
}

}  // namespace cindervale::platform
