#pragma once

#include <cstddef>
#include <span>

#include "engine/core/math.h"
#include "engine/render/rendering.h"
#include "world/art/art_references.h"

namespace cindervale::engine {
class MeshRenderer;
}

namespace cindervale::world {

/// What the copies of one instanced draw have in common.
struct BatchLook {
  static constexpr std::size_t MaxInstancesPerDraw = 511;

  MeshRef mesh;
  MaterialRef material;
  ShadowUse shadows;

  static BatchLook Of(const MeshRenderer& renderer);

  /// A copy for each local-to-world matrix, in this frame. Answers how many draws that took, and throws what
  /// `Rendering::DrawInstanced` throws.
  int Draw(std::span<const Mat4> matrices) const;

  bool operator==(const BatchLook&) const = default;
};

/// Whether its `BatchLook` says all there is to say: it is opaque, unsorted and has no properties of its own.
bool IsPlainOpaqueMesh(const MeshRenderer& renderer);

}  // namespace cindervale::world
