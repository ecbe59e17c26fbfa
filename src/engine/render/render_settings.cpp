/*
 * Holds the settings in force and names those that a scene file can carry; `fog` is not among
 * them.
 */
#include "engine/render/render_settings.h"

#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/scene/fields.h"

namespace cindervale::engine {

void RenderSettings::Describe(Fields& fields) {
  fields("skybox", skybox)("sun", sun)("shadowDistance", shadowDistance);
}

RenderSettings& RenderSettings::Current() {
  static RenderSettings settings;
  return settings;
}

}  // namespace cindervale::engine
