/*
 * Builds indexed triangle meshes, from given positions, as a quad, or by looking one up among the
 * primitives and models. The constructor is where indices are checked; no later method changes
 * them or the vertex count, so they stay valid. Positions change only there and in `SetVertices`,
 * and both recompute the bounds. `SetVertices` and `ComputeNormals` end with `MarkChanged`, after
 * the new data is in place.
 */
#include "engine/render/mesh.h"

#include <algorithm>

#include "engine/core/errors.h"
#include "engine/io/resources.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/scene/template.h"

namespace cindervale::engine {
namespace {

std::array<float, 3> Floats(const Vec3& v) {
  return {static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z)};
}

}  // namespace

MeshVertex MeshVertex::At(const Vec3& position, const Vec3& normal, const Vec2& uv) {
  return {Floats(position), Floats(normal), {static_cast<float>(uv.x), static_cast<float>(uv.y)}};
}

Mesh::Mesh(std::string name, std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices)
    : _name(std::move(name)), _vertices(std::move(vertices)), _indices(std::move(indices)) {
  // Tests the members, since the parameters have been moved from by now. A mesh without indices
  // passes.
  const auto isOutside = [&](std::uint32_t index) { return index >= _vertices.size(); };
  if (_indices.size() % 3 != 0 || std::ranges::any_of(_indices, isOutside)) {
    throw ArgumentError("The indices of the mesh \"" + _name + "\" are not triangles of its vertices.");
  }
  ComputeBounds();
}

std::shared_ptr<Mesh> Mesh::FromTriangles(std::string name, std::span<const Vec3> positions,
                                          std::vector<std::uint32_t> indices) {
  std::vector<MeshVertex> vertices;
  for (const Vec3& position : positions) vertices.push_back(MeshVertex::At(position));
  auto mesh = std::make_shared<Mesh>(std::move(name), std::move(vertices), std::move(indices));
  // `At` left the normals zero, so they must be filled in here.
  mesh->ComputeNormals();
  return mesh;
}

std::shared_ptr<Mesh> Mesh::Quad(std::string name, const Bounds& bounds) {
  std::vector<MeshVertex> corners;
  // Bottom left, top left, top right, bottom right: clockwise seen from -z. Bounds from (-1, -1)
  // to (1, 1) put uv (0, 1) at (-1, 1, 0).
  for (const Vec2 uv : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}}) {
    corners.push_back(MeshVertex::At(Vec3(Vec2(bounds.min) + Vec2(bounds.Size()) * uv, 0), -AxisForward, uv));
  }
  return std::make_shared<Mesh>(std::move(name), std::move(corners), std::vector<std::uint32_t>{0, 1, 2, 2, 3, 0});
}

std::shared_ptr<Mesh> Mesh::LoadResource(std::string_view path) {
  // Primitives come first, so a model at such a path is not looked for. With neither, the result
  // is null.
  if (const auto shape = PrimitiveAt(path)) return PrimitiveMesh(*shape);
  const auto model = Resources::Find<Template>(path);
  const auto* renderer = model ? model->Root().GetInChildren<MeshRenderer>(Search::IncludeInactive) : nullptr;
  return renderer ? renderer->GetMesh() : nullptr;
}

void Mesh::SetVertices(std::span<const MeshVertex> vertices) {
  if (vertices.size() != _vertices.size()) throw ArgumentError("A mesh keeps its number of vertices.");
  std::ranges::copy(vertices, _vertices.begin());
  ComputeBounds();
  MarkChanged();
}

void Mesh::ComputeNormals() {
  std::vector<Vec3> sums(_vertices.size(), Vec3{0});
  for (std::size_t i = 0; i < _indices.size(); i += 3) {
    const auto corner = [&](int n) { return _vertices[_indices[i + n]].Position(); };
    // Left unnormalized: its length is twice the triangle's area, so large triangles weigh more in
    // the sum.
    const Vec3 normal = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
    for (int n = 0; n < 3; ++n) sums[_indices[i + n]] += normal;
  }
  for (std::size_t i = 0; i < _vertices.size(); ++i) {
    const double length = Length(sums[i]);
    // A vertex of no triangle, or whose sum cancels out, has no direction to normalize and gets
    // `AxisUp`.
    _vertices[i].normal = Floats(length > 0 ? sums[i] / length : AxisUp);
  }
  MarkChanged();
}

void Mesh::ComputeBounds() {
  if (_vertices.empty()) return;
  // Starts at a vertex, not at the origin, which may lie outside the mesh: x values 2 and 5 give 2
  // to 5, not 0 to 5.
  _bounds = {_vertices[0].Position(), _vertices[0].Position()};
  for (const MeshVertex& vertex : _vertices) _bounds.Include(vertex.Position());
}

}  // namespace cindervale::engine
