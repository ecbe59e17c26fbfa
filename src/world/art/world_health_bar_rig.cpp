/*
 * Shrinks a bar's fill to a fraction and sets up the renderers under the rig to draw over the
 * world. Setting a fraction initializes the rig if needed, and each pose is worked out from the
 * stored full one, so repeated calls do not add up.
 */
#include "world/art/world_health_bar_rig.h"

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/fields.h"

namespace cindervale::world {
namespace {

constexpr std::string_view ForegroundShaderPath = "Shaders/WorldHealthBar";

void SwitchShader(Material& material, std::shared_ptr<Shader> shader) {
  // The colours are read before the shader is replaced and written back afterwards, so the bar
  // keeps its look.
  const Color color = material.MainColor();
  const Color emission = material.Has("_EmissionColor") ? material.GetColor("_EmissionColor") : Color::Black;
  material.SetShader(std::move(shader));
  material.SetColor("_Color", color);
  material.SetColor("_EmissionColor", emission);
}

}  // namespace

void WorldHealthBarRig::Initialize() {
  if (!_presentationInitialized) RefreshPresentation();
  // Tested apart from the flag, so a fill that is assigned later is still captured.
  if (!_full && _fill) _full = Pose{_fill->LocalPosition(), _fill->LocalScale()};
}

void WorldHealthBarRig::RefreshPresentation() {
  for (Renderer* renderer : GetNode().GetAllInChildren<Renderer>(Search::IncludeInactive)) {
    ConfigureForegroundRenderer(renderer);
  }
  _presentationInitialized = true;
}

void WorldHealthBarRig::SetFraction(double fraction) {
  Initialize();
  if (!_fill) return;
  fraction = Clamp01(fraction);
  _fill->SetLocalScale(_full->scale * Vec3(fraction, 1, 1));
  // Moving by half the lost width holds the left end still, for a centred mesh one unit wide. A
  // full scale of 1.2 at fraction 0.25 becomes 0.3 and moves left by 0.45.
  _fill->SetLocalPosition(_full->position - AxisRight * ((1 - fraction) * _full->scale.x * 0.5));
}

void WorldHealthBarRig::ConfigureForegroundRenderer(Renderer* renderer) {
  if (!renderer) return;
  renderer->SetSortingOrder(ForegroundSortingOrder);
  renderer->SetShadows({.cast = false, .receive = false});

  Material* material = renderer->GetMaterial().get();
  if (!material) return;
  auto shader = Resources::Find<Shader>(ForegroundShaderPath);
  if (shader && shader != material->GetShader()) SwitchShader(*material, std::move(shader));
  // Only ever raises the queue: 2000 becomes 3000, while 3500 stays.
  material->State().queue = std::max(material->State().queue, ForegroundRenderQueue);
  material->State().depthWrite = false;
}

void WorldHealthBarRig::Describe(Fields& fields) { fields("fill", _fill); }

}  // namespace cindervale::world
