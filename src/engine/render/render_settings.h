#pragma once

#include <memory>
#include <optional>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace cindervale::engine {

class Light;
class Material;

/// Full at `end`, as depth in front of the camera.
struct LinearFog {
  Color color = Color::White;
  double start = 0;
  double end = 100;
};

/// How the whole scene is lit. A new runtime starts with the defaults.
struct RenderSettings {
  std::shared_ptr<Material> skybox;
  Handle<Light> sun;
  /// How far from the camera shadows reach.
  double shadowDistance = 26;
  /// While set, it takes the place of the fog in the shader globals.
  std::optional<LinearFog> fog;

  void Describe(Fields& fields);
  static RenderSettings& Current();
};

/// Carries a scene file's render settings, and puts them in force before anything else wakes.
class SceneLighting final : public Component {
 public:
  void Describe(Fields& fields) override { _settings.Describe(fields); }
  int UpdateOrder() const override { return -32000; }

 private:
  void OnWake() override { RenderSettings::Current() = _settings; }

  RenderSettings _settings;
};

}  // namespace cindervale::engine
