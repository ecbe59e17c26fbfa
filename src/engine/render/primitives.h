#pragma once

#include <memory>
#include <optional>
#include <string_view>

namespace cindervale::engine {

class Mesh;

/// Centred on the origin and 1 across; the cylinder and the capsule are 2 high along y, and the quad faces -z.
enum class Primitive : int { Cube, Sphere, Cylinder, Capsule, Quad };

/// Shared by all who ask.
const std::shared_ptr<Mesh>& PrimitiveMesh(Primitive shape);

/// From a resource path such as "Primitives/Cube".
std::optional<Primitive> PrimitiveAt(std::string_view path);

}  // namespace cindervale::engine
