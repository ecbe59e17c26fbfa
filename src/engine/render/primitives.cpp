/*
 * Builds the five primitive meshes on first use and finds them by shape or by resource path. The
 * sphere, capsule and cylinder are outlines that `Lathe` turns about the y axis, and the cube is
 * the quad placed six times. Names and finished meshes are both indexed by the enum's value, so
 * all three must keep the same order.
 */
#include "engine/render/primitives.h"

#include <algorithm>
#include <array>

#include "engine/render/mesh.h"

namespace cindervale::engine {
namespace {

constexpr std::string_view Folder = "Primitives/";
constexpr std::array<std::string_view, 5> Names{"Cube", "Sphere", "Cylinder", "Capsule", "Quad"};

constexpr double Radius = 0.5;
constexpr int Sides = 12;
constexpr int RingsPerDome = 4;

/// A point of the outline that is turned about y, as (distance from the axis, height).
struct OutlinePoint {
  Vec2 position;
  Vec2 normal;
};

// Makes a ring of vertices for each outline point and joins neighbouring rings. A point on the
// axis must have an x of exactly 0.
std::shared_ptr<Mesh> Lathe(std::string name, std::span<const OutlinePoint> bottomToTop) {
  std::vector<MeshVertex> vertices;
  for (const auto& [position, normal] : bottomToTop) {
    // One vertex more than there are sides: the last lies where the first does, but with a u of 1
    // instead of 0, so the texture closes at the seam.
    for (int side = 0; side <= Sides; ++side) {
      const double turn = static_cast<double>(side) / Sides;
      const Vec3 outward{std::cos(turn * 2 * Pi), 0, std::sin(turn * 2 * Pi)};
      const double height = InverseLerp(bottomToTop.front().position.y, bottomToTop.back().position.y, position.y);
      vertices.push_back(MeshVertex::At(outward * position.x + AxisUp * position.y,
                                        outward * normal.x + AxisUp * normal.y, {turn, height}));
    }
  }

  std::vector<std::uint32_t> indices;
  for (std::uint32_t ring = 0; ring + 1 < bottomToTop.size(); ++ring) {
    const Vec2 low = bottomToTop[ring].position, high = bottomToTop[ring + 1].position;
    // Two points in one place with different normals make a sharp edge and need no triangles
    // between them.
    if (low == high) continue;
    for (std::uint32_t side = 0; side < Sides; ++side) {
      // Rings are 13 vertices apart, so ring 1, side 2 has `below` 15 and `above` 28.
      const std::uint32_t below = ring * (Sides + 1) + side, above = below + Sides + 1;
      // A triangle with two corners on the axis would have no area, so it is left out.
      if (high.x > 0) indices.insert(indices.end(), {below, above, above + 1});
      if (low.x > 0) indices.insert(indices.end(), {below, above + 1, below + 1});
    }
  }
  return std::make_shared<Mesh>(std::move(name), std::move(vertices), std::move(indices));
}

/// Two domes, each `apart` from the middle.
std::shared_ptr<Mesh> Pill(std::string name, double apart) {
  std::vector<OutlinePoint> outline;
  for (const int dome : {-1, 1}) {
    for (int step = 0; step <= RingsPerDome; ++step) {
      // The lower dome runs from -4 to 0 and the upper from 0 to 4, so the equator comes twice.
      // With `apart` 0 the two coincide and `Lathe` skips the band; with 0.5 the band is the
      // capsule's straight side.
      const int ring = dome < 0 ? step - RingsPerDome : step;
      const double latitude = Pi / 2 * ring / RingsPerDome;
      // The computed cosine of a right angle is not exactly 0, so it is set to 0 at the poles for
      // the tests in `Lathe`.
      const Vec2 normal{std::abs(ring) == RingsPerDome ? 0 : std::cos(latitude), std::sin(latitude)};
      outline.push_back({normal * Radius + Vec2{0, dome * apart}, normal});
    }
  }
  return Lathe(std::move(name), outline);
}

std::shared_ptr<Mesh> Cylinder() {
  constexpr Vec2 Down{0, -1}, Out{1, 0}, Up{0, 1};
  constexpr std::array<OutlinePoint, 6> Outline{{{{0, -1}, Down},
                                                 {{Radius, -1}, Down},
                                                 {{Radius, -1}, Out},
                                                 {{Radius, 1}, Out},
                                                 {{Radius, 1}, Up},
                                                 {{0, 1}, Up}}};
  return Lathe("Cylinder", Outline);
}

std::shared_ptr<Mesh> Cube(const Mesh& quad) {
  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;
  for (const Quat& face :
       {Euler(0, 0, 0), Euler(0, 90, 0), Euler(0, 180, 0), Euler(0, 270, 0), Euler(90, 0, 0), Euler(-90, 0, 0)}) {
    // Indices go in before this face's vertices, while the vertex count is still the number of its
    // first vertex.
    for (const std::uint32_t index : quad.Indices())
      indices.push_back(static_cast<std::uint32_t>(vertices.size()) + index);
    for (const MeshVertex& corner : quad.Vertices()) {
      vertices.push_back(MeshVertex::At(face * (corner.Position() + corner.Normal() * Radius), face * corner.Normal(),
                                        {corner.uv[0], corner.uv[1]}));
    }
  }
  return std::make_shared<Mesh>("Cube", std::move(vertices), std::move(indices));
}

}  // namespace

const std::shared_ptr<Mesh>& PrimitiveMesh(Primitive shape) {
  static const auto quad = Mesh::Quad("Quad", Bounds::Around({0, 0, 0}, {1, 1, 0}));
  static const std::array meshes{Cube(*quad), Pill("Sphere", 0), Cylinder(), Pill("Capsule", Radius), quad};
  return meshes.at(static_cast<std::size_t>(shape));
}

std::optional<Primitive> PrimitiveAt(std::string_view path) {
  if (!path.starts_with(Folder)) return std::nullopt;
  const auto name = std::ranges::find(Names, path.substr(Folder.size()));
  if (name == Names.end()) return std::nullopt;
  return static_cast<Primitive>(name - Names.begin());
}

}  // namespace cindervale::engine
