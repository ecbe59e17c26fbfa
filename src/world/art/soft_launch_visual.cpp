/*
 * Makes materials and simple meshes at run time. CreateMaterial starts from a copy of a template
 * material, or from the first fallback shader that is found, and then sets colour, gloss, glow and
 * bend. The two shape builders clamp their arguments, collect faces in a FacetedShape and turn it
 * into a node, whose renderer the caller still has to give a material.
 */
#include "world/art/soft_launch_visual.h"

#include <initializer_list>

#include "engine/core/log.h"
#include "engine/io/resources.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

namespace cindervale::world {
namespace {

constexpr std::string_view TemplateMaterialPath = "Art/RuntimeSolidLit";
constexpr std::string_view FallbackShaderPaths[] = {"Shaders/Solid", "Shaders/Unlit", "Shaders/VoxVertexColorLit",
                                                    "Shaders/GroundDecal"};
constexpr const char* GlossProperties[] = {"_Smoothness", "_Metallic", "_SpecularHighlights"};

// The template is a shared resource, so it is copied and never changed. The fallback paths are
// tried in order, and null means that none of them was found.
MaterialRef CopyTemplateMaterial() {
  if (const auto material = Resources::Find<Material>(TemplateMaterialPath)) return material->Copy(material->Name());
  for (const std::string_view path : FallbackShaderPaths) {
    if (auto shader = Resources::Find<Shader>(path)) return std::make_shared<Material>(std::move(shader));
  }
  return nullptr;
}

/// Faces that share no corners, so that each is shaded flat.
class FacetedShape {
 public:
  void AddFace(std::initializer_list<Vec3> corners) {
    const auto first = static_cast<std::uint32_t>(_positions.size());
    _positions.insert(_positions.end(), corners);
    for (std::uint32_t i = 2; i < corners.size(); ++i) {
      // A fan around the first corner: four corners starting at index 8 give 8, 9, 10 and 8, 10,
      // 11. This suits convex faces only, with their corners in order around the edge.
      _indices.insert(_indices.end(), {first, first + i - 1, first + i});
    }
  }

  // Can be called once for a shape, since it moves the indices out. The mesh name is built before
  // the name itself is moved into the node.
  Node& IntoNode(std::string name, std::string_view meshSuffix) {
    MeshRef mesh = Mesh::FromTriangles(name + std::string(meshSuffix), _positions, std::move(_indices));
    Node& node = Node::Create(std::move(name));
    node.Add<MeshRenderer>(std::move(mesh));
    return node;
  }

 private:
  std::vector<Vec3> _positions;
  std::vector<std::uint32_t> _indices;
};

}  // namespace

MaterialRef SoftLaunchVisual::CreateMaterial(Color color, double emission, RoadBend bend) {
  MaterialRef material = CopyTemplateMaterial();
  if (!material) {
    // The caller still gets a material, never null, but one with the error shader and without the
    // colour or glow.
    Log::Error("SoftLaunchVisual: no usable shader for runtime primitives.");
    return std::make_shared<Material>(Shader::Error());
  }
  material->SetMainColor(color);
  for (const char* property : GlossProperties) material->SetFloat(property, 0);
  material->SetColor("_EmissionColor", color * static_cast<float>(emission));
  material->SetFloat("_Bend", bend == RoadBend::InShader ? 1 : 0);
  return material;
}

Node& SoftLaunchVisual::CreateFacetedBlob(std::string name, int segments, int rings, double squareness,
                                          double irregularity) {
  segments = std::clamp(segments, 6, 16);
  rings = std::clamp(rings, 2, 8);
  irregularity = Clamp(irregularity, 0, 0.08);
  squareness = Clamp(squareness, 0.42, 1);

  // The power works on the absolute value and the sign is put back, since a negative number has no
  // real fractional power. With a squareness of 0.5, 0.707 becomes 0.841, which pushes the
  // diagonals out towards corners, while 0 and 1 stay put.
  const auto squared = [&](double value) { return std::copysign(std::pow(std::abs(value), squareness), value); };
  const auto point = [&](int ring, int segment) {
    // Rings lie strictly between the poles, which are added as single points: two rings sit at -30
    // and 30 degrees.
    const double latitude = (ring + 1.0) / (rings + 1) * Pi - Pi / 2;
    // The last segment asks for point(ring, segments). The remainder turns that into segment 0, so
    // the seam closes exactly.
    const double angle = 2 * Pi * (segment % segments) / segments;
    const double radius = 0.5 * std::cos(latitude) * (1 + irregularity * std::sin(1.73 * ring + 3 * angle));
    return Vec3(radius * squared(std::cos(angle)), 0.5 * std::sin(latitude), radius * squared(std::sin(angle)));
  };

  FacetedShape shape;
  for (int j = 0; j < segments; ++j) {
    shape.AddFace({{0, -0.5, 0}, point(0, j), point(0, j + 1)});
    for (int i = 0; i + 1 < rings; ++i) {
      shape.AddFace({point(i, j), point(i + 1, j), point(i + 1, j + 1), point(i, j + 1)});
    }
    // The rim runs the other way round than at the bottom pole, so that these faces point outwards
    // too.
    shape.AddFace({{0, 0.5, 0}, point(rings - 1, j + 1), point(rings - 1, j)});
  }
  return shape.IntoNode(std::move(name), "_FacetedMesh");
}

Node& SoftLaunchVisual::CreateCone(std::string name, int segments) {
  segments = std::clamp(segments, 3, 16);
  const auto rim = [&](int segment) {
    const double angle = 2 * Pi * segment / segments;
    return Vec3(0.5 * std::cos(angle), 0, 0.5 * std::sin(angle));
  };

  FacetedShape shape;
  for (int i = 0; i < segments; ++i) {
    // The side and the base take the rim in opposite orders, so the side faces outwards and the
    // base faces down.
    shape.AddFace({AxisUp, rim(i + 1), rim(i)});
    shape.AddFace({Vec3(0), rim(i), rim(i + 1)});
  }
  return shape.IntoNode(std::move(name), "_Mesh");
}

}  // namespace cindervale::world
