#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "world/art/stage_atmosphere_profile.h"

namespace cindervale::engine {
class Renderer;
}

namespace cindervale::world {

enum class EnvironmentMaterialRole : int { Ground, Tree, Prop, Cloud };

/// What a mood can change in a material. A property that the material lacks has the value given here.
struct MaterialState {
  Color tint = Color::White;
  Color shadowTint = Color::White;
  Color highlightTint = Color::White;
  double ambientStrength = 1;
  double lightStrength = 1;
  double lightInfluence = 1;
  double faceShadeStrength = 0;
  double saturation = 1;
};

/// Puts copies in place of the scenery's materials, one for each material and role, and blends the copies between
/// moods. The boss habitat keeps its own, so that it stands out at sunset.
class ThemeMaterials {
 public:
  /// Releases the earlier ones first.
  void Build(const Node& environmentRoot);
  /// A renderer that has meanwhile been given another material keeps that.
  void Release();

  /// From the materials as they are, toward a look; null is their authored state.
  void BeginBlend(const StageAtmosphereModeSettings* look);
  void ApplyBlend(double t) const;

 private:
  struct MaterialBinding {
    MaterialRef source;
    EnvironmentMaterialRole role;
    MaterialRef runtime;
    MaterialState day, from, to;
  };

  struct RendererBinding {
    Handle<Renderer> renderer;
    std::size_t materialIndex;
  };

  std::size_t Bind(const MaterialRef& source, EnvironmentMaterialRole role);

  std::vector<MaterialBinding> _materials;
  std::vector<RendererBinding> _renderers;
};

}  // namespace cindervale::world
