#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/render/camera.h"
#include "world/atmosphere/atmosphere_moods.h"

namespace cindervale::world {

struct CurveFogSettings {
  static constexpr double MaximumAbsoluteCurvature = 0.05;

  /// When set, no other camera gets the globals, but for the scene view.
  Handle<Camera> targetCamera;
  bool affectSceneView = true;
  /// Reflection and preview cameras.
  bool ignoreUtilityCameras = true;
  bool syncSolidColorCameraBackground = true;

  /// Off, the road runs along `curveDirectionSource`, or else along the controller's own node.
  bool followCameraYaw = false;
  Handle<Node> curveDirectionSource;
  bool curveEnabled = true;
  /// Positive bends the distance downward.
  double forwardCurvature = 0.0035;
  double forwardCurveStart = 3;
  double maximumCurveOffset = 8;
  /// Where bend and fog are measured from, local to the camera.
  Vec3 originOffset{0, 0, 0};

  Color skyTopColor{0.24f, 0.78f, 1, 1};
  /// Also the sky at the horizon.
  Color fogColor{0.624f, 0.718f, 0.616f, 1};
  double fogStartDistance = 14;
  double fogEndDistance = 38;
  double fogStrength = 0.88;

  bool enableRuntimeAtmosphereThemes = true;
  /// Unscaled.
  double atmosphereTransitionSeconds = 0.9;

  /// Brings every value into its range.
  void Validate();
};

/// Writes the bend, the fog and the sky into the shader globals just before a camera renders, and runs the moods.
class MobileCurveFogController final : public Component {
 public:
  const CurveFogSettings& Settings() const { return _settings; }
  /// Validates them.
  void SetSettings(const CurveFogSettings& settings);
  /// The run and the road that the moods follow. Until both are there, the moods wait and the authored look stays.
  void UseSurroundings(const AtmosphereSurroundings& around) { _moods.UseSurroundings(around); }

  /// What the settings say.
  SkyAndFog AuthoredSkyAndFog() const;
  /// What is in force: the override while there is one, else the settings.
  SkyAndFog RuntimeSkyAndFog() const { return _override.value_or(AuthoredSkyAndFog()); }
  /// For the moods. From the first call on, the backgrounds of the cameras are remembered before they are changed.
  void OverrideSkyAndFog(const SkyAndFog& values) { _override = values; }
  /// Gives the cameras their backgrounds back and writes the authored sky and fog at once. Nothing without an override.
  void EndOverride();

  void Describe(Fields& fields) override;
  int UpdateOrder() const override { return -1000; }

 private:
  void OnLoaded() override { _settings.Validate(); }
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override;

  void OnBeginCameraRendering(Camera& camera);
  void SyncBackground(Camera& camera);
  void WriteCurve(const Camera& camera) const;
  void WriteSkyAndFog() const;

  CurveFogSettings _settings;
  std::optional<SkyAndFog> _override;
  std::vector<std::pair<Handle<Camera>, Color>> _backgroundsBeforeOverride;
  ScopedSubscription _beginCamera;
  AtmosphereMoods _moods{*this};
  bool _hasStarted = false;
};

}  // namespace cindervale::world
