/*
 * Build gives each renderer under a root a role, judged by the nodes above it, and swaps its
 * material for a runtime copy. BeginBlend then sets a start and an end state for every copy,
 * ApplyBlend moves the copies between the two, and Release puts the sources back. Until the first
 * BeginBlend both ends are the captured day state. The Strengths and Shades tables drive capture,
 * mood and blend alike, so a property added there takes part in all three.
 */
#include "world/atmosphere/theme_materials.h"

#include <optional>

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "world/scenery/scenery_layout.h"

namespace cindervale::world {
namespace {

using Role = EnvironmentMaterialRole;
using Correction = StageMaterialColorCorrection;

/// Marks ground that lies outside the segments.
constexpr std::string_view LooseGroundPrefix = "Gnd_S1_";

struct RoleEntry {
  const char* name;
  Correction StageAtmosphereModeSettings::*correction;
};

// Rows stand in the order of EnvironmentMaterialRole, because EntryOf uses the role's number as
// the index. A role added or moved there needs the same change here.
constexpr RoleEntry Roles[] = {
    {"Ground", &StageAtmosphereModeSettings::Ground},
    {"Tree", &StageAtmosphereModeSettings::Tree},
    {"Prop", &StageAtmosphereModeSettings::Prop},
    {"Cloud", &StageAtmosphereModeSettings::Cloud},
};

const PropertyId BaseColorId{"_BaseColor"};
const PropertyId TintId{"_Tint"};

const struct {
  PropertyId id;
  double MaterialState::*value;
  double Correction::*multiplier;
} Strengths[] = {
    {"_AmbientStrength", &MaterialState::ambientStrength, &Correction::AmbientMultiplier},
    {"_LightStrength", &MaterialState::lightStrength, &Correction::LightStrengthMultiplier},
    {"_LightInfluence", &MaterialState::lightInfluence, &Correction::LightInfluenceMultiplier},
    {"_FaceShadeStrength", &MaterialState::faceShadeStrength, &Correction::FaceShadeMultiplier},
    {"_Saturation", &MaterialState::saturation, &Correction::SaturationMultiplier},
};

const struct {
  PropertyId id;
  Color MaterialState::*value;
  Color Correction::*toward;
  double Correction::*blend;
} Shades[] = {
    {"_ShadowTint", &MaterialState::shadowTint, &Correction::ShadowTint, &Correction::ShadowTintBlend},
    {"_HighlightTint", &MaterialState::highlightTint, &Correction::HighlightTint, &Correction::HighlightTintBlend},
};

const RoleEntry& EntryOf(Role role) { return Roles[static_cast<int>(role)]; }

PropertyId TintIdOf(const Material& material) { return material.Has(BaseColorId) ? BaseColorId : TintId; }

MaterialState Capture(const Material& material) {
  MaterialState state;
  // TintIdOf falls back to _Tint without checking that it exists, so the check here is what leaves
  // the tint white for a material with neither property.
  if (const PropertyId id = TintIdOf(material); material.Has(id)) state.tint = material.GetColor(id);
  for (const auto& strength : Strengths) {
    if (material.Has(strength.id)) state.*strength.value = material.GetFloat(strength.id);
  }
  for (const auto& shade : Shades) {
    if (material.Has(shade.id)) state.*shade.value = material.GetColor(shade.id);
  }
  return state;
}

MaterialState BuildMoodMaterialState(MaterialState state, const Correction& correction) {
  // The multiplier's alpha is set to 1, so a mood never changes the alpha of the tint.
  state.tint = state.tint * correction.TintMultiplier.WithAlpha(1);
  for (const auto& strength : Strengths) {
    double& value = state.*strength.value;
    // The limit applies to the product and not to the multiplier alone; a negative product becomes
    // 0.
    value = Clamp(value * correction.*strength.multiplier, 0, Correction::LargestMultiplier);
  }
  for (const auto& shade : Shades) {
    state.*shade.value = Lerp(state.*shade.value, correction.*shade.toward, correction.*shade.blend);
  }
  return state;
}

// Matches one exact depth, root / segments / segment / tile, so nodes deeper inside a tile are not
// tiles themselves. RoleOf reaches the tile by climbing from them.
bool IsGroundTile(const Node& node, const Node& root) {
  const Node* segments = node.Parent() ? node.Parent()->Parent() : nullptr;
  return segments && segments->Name() == SceneryLayout::SegmentsRootName && segments->Parent() == &root;
}

// Climbs from the renderer up to the root, which is itself not tested, and the nearest match
// decides: a tree slot on a ground tile is a tree, not ground. The renderer must have a material,
// since its name is read when no node matches.
std::optional<Role> RoleOf(const Renderer& renderer, const Node& root) {
  for (const Node* node = &renderer.GetNode(); node && node != &root; node = node->Parent()) {
    if (node->Name() == SceneryLayout::CloudsRootName) return Role::Cloud;
    if (node->Name() == SceneryLayout::BossHabitatRootName) return std::nullopt;
    if (node->Name() == SceneryLayout::ChallengeTowerRootName) return Role::Prop;
    if (IsTreeSlot(*node)) return Role::Tree;
    if (IsPropSlot(*node)) return Role::Prop;
    if (IsGroundTile(*node, root)) return Role::Ground;
  }
  if (renderer.GetMaterial()->Name().starts_with(LooseGroundPrefix)) return Role::Ground;
  return std::nullopt;
}

}  // namespace

void ThemeMaterials::Build(const Node& environmentRoot) {
  // Has to come first: otherwise the renderers would still carry the old copies, and a tinted copy
  // would be taken for a source and its mood for the day state.
  Release();
  for (Renderer* renderer : environmentRoot.GetAllInChildren<Renderer>(Search::IncludeInactive)) {
    const auto role = renderer->GetMaterial() ? RoleOf(*renderer, environmentRoot) : std::nullopt;
    if (!role) continue;
    // An index is kept and not a pointer, because _materials can reallocate as later renderers add
    // to it.
    const std::size_t index = Bind(renderer->GetMaterial(), *role);
    renderer->SetMaterial(_materials[index].runtime);
    _renderers.push_back({renderer, index});
  }
}

// The role is part of the key because each role has its own correction. A source named Rock, used
// as ground and as prop, gets two copies, Rock_RuntimeGroundTheme and Rock_RuntimePropTheme.
std::size_t ThemeMaterials::Bind(const MaterialRef& source, Role role) {
  for (std::size_t i = 0; i < _materials.size(); ++i) {
    if (_materials[i].source == source && _materials[i].role == role) return i;
  }
  const MaterialState day = Capture(*source);
  _materials.push_back(
      {source, role, source->Copy(source->Name() + "_Runtime" + EntryOf(role).name + "Theme"), day, day, day});
  return _materials.size() - 1;
}

void ThemeMaterials::Release() {
  for (const auto& [renderer, index] : _renderers) {
    const MaterialBinding& binding = _materials[index];
    if (renderer && renderer->GetMaterial() == binding.runtime) renderer->SetMaterial(binding.source);
  }
  _renderers.clear();
  _materials.clear();
}

void ThemeMaterials::BeginBlend(const StageAtmosphereModeSettings* look) {
  for (MaterialBinding& binding : _materials) {
    binding.from = Capture(*binding.runtime);
    // The goal is worked out from the day state and never from the present one, so moods do not
    // compound: a strength of 0.8 with a multiplier of 0.5 goes to 0.4 however often the look is
    // chosen.
    binding.to = look ? BuildMoodMaterialState(binding.day, look->*EntryOf(binding.role).correction) : binding.day;
  }
}

void ThemeMaterials::ApplyBlend(double t) const {
  for (const MaterialBinding& binding : _materials) {
    Material& material = *binding.runtime;
    const MaterialState &from = binding.from, &to = binding.to;
    material.SetColor(TintIdOf(material), Lerp(from.tint, to.tint, t));
    for (const auto& strength : Strengths) {
      material.SetFloat(strength.id, Lerp(from.*strength.value, to.*strength.value, t));
    }
    for (const auto& shade : Shades) material.SetColor(shade.id, Lerp(from.*shade.value, to.*shade.value, t));
  }
}

}  // namespace cindervale::world
