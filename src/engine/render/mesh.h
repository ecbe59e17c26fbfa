#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/render/color32.h"
#include "engine/render/gpu_resource.h"

namespace cindervale::engine {

/// The comments give each member's attribute in a shader.
struct MeshVertex {
  std::array<float, 3> position{};  ///< vec3 aPosition
  std::array<float, 3> normal{};    ///< vec3 aNormal
  std::array<float, 2> uv{};        ///< vec2 aUv
  Color32 color;                    ///< vec4 aColor

  static MeshVertex At(const Vec3& position, const Vec3& normal = {0, 0, 0}, const Vec2& uv = {0, 0});
  Vec3 Position() const { return {position[0], position[1], position[2]}; }
  Vec3 Normal() const { return {normal[0], normal[1], normal[2]}; }
};

/// Triangles that are drawn with one material. Their clockwise side is the front.
class Mesh final : public GpuResource {
 public:
  /// Throws `ArgumentError` unless the indices are whole triangles of these vertices.
  Mesh(std::string name, std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices);

  /// White, with the normals of the triangles: faceted wherever they share no vertices.
  static std::shared_ptr<Mesh> FromTriangles(std::string name, std::span<const Vec3> positions,
                                             std::vector<std::uint32_t> indices);
  /// The x and y of `bounds` at z = 0, facing -z, with texture coordinates from 0 to 1.
  static std::shared_ptr<Mesh> Quad(std::string name, const Bounds& bounds);
  /// "Primitives/<Name>", or the first mesh of the model at that path.
  static std::shared_ptr<Mesh> LoadResource(std::string_view path);

  const std::string& Name() const { return _name; }
  std::span<const MeshVertex> Vertices() const { return _vertices; }
  std::span<const std::uint32_t> Indices() const { return _indices; }
  int TriangleCount() const { return static_cast<int>(_indices.size() / 3); }
  const Bounds& LocalBounds() const { return _bounds; }

  /// As many as there were; the triangles stay.
  void SetVertices(std::span<const MeshVertex> vertices);
  /// Gives each vertex the mean normal of its triangles.
  void ComputeNormals();

 private:
  void ComputeBounds();

  std::string _name;
  std::vector<MeshVertex> _vertices;
  std::vector<std::uint32_t> _indices;
  Bounds _bounds;
};

}  // namespace cindervale::engine
