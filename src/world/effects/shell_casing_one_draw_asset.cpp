/*
 * Describes the asset's fields and hands out the baked mesh and material only while the template
 * still matches their recorded source.
 */
#include "world/effects/shell_casing_one_draw_asset.h"

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/fields.h"

namespace cindervale::world {

std::shared_ptr<ShellCasingOneDrawAsset> ShellCasingOneDrawAsset::LoadResource(std::string_view path) {
  return LoadDescribed<ShellCasingOneDrawAsset>(path);
}

void ShellCasingOneDrawAsset::Describe(Fields& fields) {
  fields("sourceMesh", _sourceMesh)("sourceMaterials", _sourceMaterials);
  fields("bakedMesh", _baked.mesh)("material", _baked.material);
  fields("sourceDependencySignature", _sourceDependencySignature);
}

auto ShellCasingOneDrawAsset::TryResolve(const MeshRef& authoredMesh, const MaterialRef& authoredMaterial) const
    -> std::optional<Baked> {
  // Exactly one source material is required: with two, nothing is returned even if the first
  // matches. An unset source mesh fails as well, or two null meshes would count as a match.
  const bool sameSource = _sourceMesh && _sourceMesh == authoredMesh && _sourceMaterials.size() == 1 &&
                          _sourceMaterials.front() == authoredMaterial;
  return sameSource && _baked.mesh && _baked.material ? std::optional(_baked) : std::nullopt;
}

}  // namespace cindervale::world
