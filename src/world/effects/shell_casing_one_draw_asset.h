#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "world/art/art_references.h"

namespace cindervale::world {

/// An optional baked twin of the casing template, which the batch draws in its place. It is ignored once the template
/// no longer has the mesh and material it was baked from.
class ShellCasingOneDrawAsset {
 public:
  static constexpr std::string_view ResourcePath = "Art/ShellCasingOneDraw";

  struct Baked {
    MeshRef mesh;
    MaterialRef material;
  };

  static std::shared_ptr<ShellCasingOneDrawAsset> LoadResource(std::string_view path);
  void Describe(Fields& fields);

  std::optional<Baked> TryResolve(const MeshRef& authoredMesh, const MaterialRef& authoredMaterial) const;
  /// For the tool that bakes it.
  const std::string& SourceDependencySignature() const { return _sourceDependencySignature; }

 private:
  MeshRef _sourceMesh;
  std::vector<MaterialRef> _sourceMaterials;
  Baked _baked;
  std::string _sourceDependencySignature;
};

}  // namespace cindervale::world
