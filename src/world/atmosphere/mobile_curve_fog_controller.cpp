/*
 * Just before a served camera renders, writes the bend, sky and fog into the shader globals, after
 * painting a solid background in the fog colour where that applies. The globals are shared, so a
 * camera that is not served leaves the values of the last served one in place. Sky and fog come
 * from the override while one is set and otherwise from the settings. The component's life cycle
 * starts, updates and stops the moods, and disabling it also ends the override.
 */
#include "world/atmosphere/mobile_curve_fog_controller.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/render/bend.h"
#include "engine/render/rendering.h"
#include "engine/scene/fields.h"

namespace cindervale::world {
namespace {

const PropertyId FogParametersId{"_CVLFogParameters"};
const PropertyId SkyTopColorId{"_CVLSkyTopColor"};
const PropertyId FogColorId{"_CVLFogColor"};

// Compared with a squared length, so the level part of a forward must be at least 0.01 long. Below
// that the node looks almost straight up or down, and normalizing would give a heading made of
// noise, or a division by zero.
constexpr double ShortestHeadingSquared = 0.0001;

Vec3 HeadingOf(const Node& node) {
  const Vec3 level = node.Forward() * Vec3{1, 0, 1};
  return LengthSquared(level) < ShortestHeadingSquared ? AxisForward : Normalized(level);
}

// The scene view answers to its own switch alone and is decided before the target is looked at.
// Being the target is not enough for a utility camera: it is still turned away while those are
// ignored.
bool Serves(const CurveFogSettings& settings, const Camera& camera) {
  if (camera.kind == CameraKind::SceneView) return settings.affectSceneView;
  if (settings.targetCamera && settings.targetCamera != &camera) return false;
  return camera.kind == CameraKind::Game || !settings.ignoreUtilityCameras;
}

}  // namespace

void CurveFogSettings::Validate() {
  maximumCurveOffset = std::max(maximumCurveOffset, 0.0);
  forwardCurvature = Clamp(forwardCurvature, -MaximumAbsoluteCurvature, MaximumAbsoluteCurvature);
  forwardCurveStart = std::max(forwardCurveStart, 0.0);
  ValidateFog(fogStartDistance, fogEndDistance, fogStrength);
  atmosphereTransitionSeconds = std::max(atmosphereTransitionSeconds, 0.0);
}

void MobileCurveFogController::Describe(Fields& fields) {
  CurveFogSettings& s = _settings;
  fields("targetCamera", s.targetCamera)("syncSolidColorCameraBackground", s.syncSolidColorCameraBackground);
  fields("affectSceneView", s.affectSceneView)("ignoreUtilityCameras", s.ignoreUtilityCameras);
  fields("followCameraYaw", s.followCameraYaw)("curveDirectionSource", s.curveDirectionSource);
  fields("curveEnabled", s.curveEnabled)("forwardCurvature", s.forwardCurvature);
  fields("forwardCurveStart", s.forwardCurveStart)("maximumCurveOffset", s.maximumCurveOffset);
  fields("originOffset", s.originOffset)("skyTopColor", s.skyTopColor)("fogColor", s.fogColor);
  fields("fogStartDistance", s.fogStartDistance)("fogEndDistance", s.fogEndDistance)("fogStrength", s.fogStrength);
  fields("enableRuntimeAtmosphereThemes", s.enableRuntimeAtmosphereThemes);
  fields("atmosphereTransitionSeconds", s.atmosphereTransitionSeconds);
}

void MobileCurveFogController::SetSettings(const CurveFogSettings& settings) {
  _settings = settings;
  _settings.Validate();
  _moods.MarkSettingsDirty();
}

SkyAndFog MobileCurveFogController::AuthoredSkyAndFog() const {
  return {_settings.skyTopColor, _settings.fogColor, _settings.fogStartDistance, _settings.fogEndDistance,
          _settings.fogStrength};
}

void MobileCurveFogController::EndOverride() {
  // Emptied before anything is written, so that RuntimeSkyAndFog, which the last call below goes
  // through, already gives the authored values.
  if (!std::exchange(_override, std::nullopt)) return;
  for (const auto& [camera, background] : std::exchange(_backgroundsBeforeOverride, {})) {
    if (camera) camera->background = background;
  }
  WriteSkyAndFog();
}

void MobileCurveFogController::OnEnable() {
  _beginCamera = Rendering::BeginCamera().Subscribe([this](Camera& camera) { OnBeginCameraRendering(camera); });
  // On the first enable the moods wait for OnStart. A later enable has no OnStart to follow it, so
  // it must restart what OnDisable stopped.
  if (_hasStarted) _moods.Start();
}

void MobileCurveFogController::OnStart() {
  _hasStarted = true;
  _moods.Start();
}

void MobileCurveFogController::OnUpdate() { _moods.Update(Time::UnscaledDelta()); }

void MobileCurveFogController::OnDisable() {
  // The moods stop before the override ends, so that nothing they may still set on the way out
  // outlives the disable.
  _moods.Stop();
  EndOverride();
  _beginCamera.Cancel();
}

void MobileCurveFogController::OnBeginCameraRendering(Camera& camera) {
  if (!Serves(_settings, camera)) return;
  const bool showsBackground = camera.kind == CameraKind::Game && camera.clearMode == ClearMode::SolidColor;
  if (_settings.syncSolidColorCameraBackground && showsBackground) SyncBackground(camera);
  WriteCurve(camera);
  WriteSkyAndFog();
}

void MobileCurveFogController::SyncBackground(Camera& camera) {
  const auto isThisCamera = [&](const auto& remembered) { return remembered.first == &camera; };
  // Each camera is remembered once, before the override first paints it; a second entry would hold
  // the override's own colour and bring that back at the end. Without an override the background
  // is replaced and nothing is kept.
  if (_override && std::ranges::none_of(_backgroundsBeforeOverride, isThisCamera)) {
    _backgroundsBeforeOverride.emplace_back(camera, camera.background);
  }
  camera.background = RuntimeSkyAndFog().fogColor;
}

void MobileCurveFogController::WriteCurve(const Camera& camera) const {
  const Node& stage = _settings.curveDirectionSource ? *_settings.curveDirectionSource : GetNode();
  ShaderValues& globals = ShaderGlobals();
  globals.SetVector(Bend::OriginId, Vec4(camera.GetNode().ToWorld(_settings.originOffset), 1));
  // The axis is a direction and has w 0, while the origin above is a point and has w 1.
  globals.SetVector(Bend::AxisId, Vec4(HeadingOf(_settings.followCameraYaw ? camera.GetNode() : stage), 0));
  globals.SetVector(Bend::ParametersId, {_settings.forwardCurvature, _settings.forwardCurveStart,
                                         _settings.maximumCurveOffset, _settings.curveEnabled ? 1 : 0});
}

void MobileCurveFogController::WriteSkyAndFog() const {
  const SkyAndFog values = RuntimeSkyAndFog();
  ShaderValues& globals = ShaderGlobals();
  globals.SetVector(FogParametersId, {values.fogStartDistance, values.fogEndDistance, values.fogStrength, 0});
  globals.SetColor(SkyTopColorId, values.skyTopColor);
  globals.SetColor(FogColorId, values.fogColor);
}

}  // namespace cindervale::world
