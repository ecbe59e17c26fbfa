/*
 * Keeps the enabled lights in the order they were enabled and picks the sun from them, unless the
 * render settings name a light that is active and enabled.
 */
#include "engine/render/light.h"

#include "engine/render/render_settings.h"
#include "engine/scene/fields.h"

namespace cindervale::engine {
namespace {

std::vector<Light*> active;

}  // namespace

Light* Light::Sun() {
  Light* named = RenderSettings::Current().sun.Get();
  if (named && named->IsActiveAndEnabled()) return named;
  return active.empty() ? nullptr : active.front();
}

void Light::Describe(Fields& fields) {
  fields("color", color)("intensity", intensity)("shadowStrength", shadowStrength);
}

void Light::OnEnable() { active.push_back(this); }

void Light::OnDisable() { std::erase(active, this); }

}  // namespace cindervale::engine
