#pragma once

#include <memory>
#include <optional>

#include "engine/core/handle.h"
#include "world/art/sky_and_fog.h"
#include "world/atmosphere/theme_materials.h"

namespace cindervale::engine {
class Component;
class Light;
}  // namespace cindervale::engine

namespace cindervale::world {

class MobileCurveFogController;
class RunStatus;
class Stage1EnvironmentStreamer;

/// What the moods read of the battle, given by whoever binds the stage. Either may be missing or go away.
struct AtmosphereSurroundings {
  /// Says what is being played: a component that is a `RunStatus`.
  Handle<Component> run;
  /// The road whose theme and atmosphere profile the moods take.
  Handle<Stage1EnvironmentStreamer> streamer;
};

/// Day on the road, sunset for a boss, night for the challenge: blends the sky, the fog, the sun and the scenery's
/// tints toward the active theme's look for what is being played. A new theme or an edit shows at once.
class AtmosphereMoods {
 public:
  explicit AtmosphereMoods(MobileCurveFogController& controller) : _controller(controller) {}

  void UseSurroundings(const AtmosphereSurroundings& around) { _around = around; }
  /// Does nothing while the controller's themes are off, or until it has been given a run and a streamer.
  void Start();
  void Update(double unscaledSeconds);
  /// Gives the sun, the scenery and the sky their authored looks back.
  void Stop();
  void MarkSettingsDirty() { _settingsDirty = _initialized; }

 private:
  struct Look {
    SkyAndFog skyAndFog;
    Color lightColor = Color::White;
    double lightIntensity = 1;
    Quat lightRotation = NoRotation;
  };

  const RunStatus* Run() const;
  StageAtmosphereMode ResolveMood() const;
  Look LookOnScreen() const;
  void FollowTheme();
  void ShowAtOnce(StageAtmosphereMode mood);
  void BeginTransition(StageAtmosphereMode mood);
  void AdvanceTransition(double seconds);
  void Apply(double t);
  void ShineSun(const Look& from, const Look& to, double t) const;

  MobileCurveFogController& _controller;
  bool _initialized = false;
  bool _settingsDirty = false;

  AtmosphereSurroundings _around;
  Handle<Light> _sun;
  std::optional<int> _themeRevision;
  std::shared_ptr<StageAtmosphereProfile> _profile;
  int _profileRevision = 0;
  ThemeMaterials _materials;

  /// The scene as it was authored.
  Look _day;
  Look _from;
  Look _to;
  StageAtmosphereMode _targetMood = StageAtmosphereMode::Normal;
  /// Empty while no blend is under way.
  std::optional<double> _transitionElapsed;
};

}  // namespace cindervale::world
