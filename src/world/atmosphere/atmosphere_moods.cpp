/*
 * Chooses a mood from the run and moves the sky, fog, sun and scenery materials to its look. Each
 * update first follows the streamer's theme, then either jumps to the mood, when settings are
 * dirty, or starts a timed blend if the mood has changed. The look captured at the start serves as
 * the target when there is no profile and as the sun's state to restore on stopping.
 */
#include "world/atmosphere/atmosphere_moods.h"

#include <utility>

#include "engine/render/light.h"
#include "engine/scene/node.h"
#include "world/atmosphere/mobile_curve_fog_controller.h"
#include "world/atmosphere/run_status.h"
#include "world/scenery/stage1_environment_streamer.h"

namespace cindervale::world {
namespace {

// Keeps the division by the duration valid when the transition time is zero or negative.
constexpr double ShortestTransition = 0.001;

SkyAndFog Blend(const SkyAndFog& from, const SkyAndFog& to, double t) {
  return {Lerp(from.skyTopColor, to.skyTopColor, t), Lerp(from.fogColor, to.fogColor, t),
          Lerp(from.fogStartDistance, to.fogStartDistance, t), Lerp(from.fogEndDistance, to.fogEndDistance, t),
          Lerp(from.fogStrength, to.fogStrength, t)};
}

}  // namespace

void AtmosphereMoods::Start() {
  if (_initialized || !_controller.Settings().enableRuntimeAtmosphereThemes) return;
  if (!Run() || !_around.streamer) return;

  _sun = Light::Sun();
  // Has to follow the search for the sun and come before any blend, or a mood's colours would be
  // taken for the authored day.
  _day = LookOnScreen();
  FollowTheme();
  _initialized = true;
  // `FollowTheme` may have just raised this flag; the jump below already covers it, so the next
  // update need not repeat it.
  _settingsDirty = false;
  ShowAtOnce(ResolveMood());
}

void AtmosphereMoods::Update(double unscaledSeconds) {
  if (!_controller.Settings().enableRuntimeAtmosphereThemes) return Stop();
  if (!_initialized) return Start();

  FollowTheme();
  const StageAtmosphereMode mood = ResolveMood();
  if (std::exchange(_settingsDirty, false)) {
    // Without a profile the blend's target is `_day`, so edited sky and fog settings must be read
    // into it before the jump.
    if (!_profile) _day.skyAndFog = _controller.AuthoredSkyAndFog();
    ShowAtOnce(mood);
  } else if (mood != _targetMood) {
    BeginTransition(mood);
  }
  AdvanceTransition(unscaledSeconds);
}

void AtmosphereMoods::Stop() {
  if (!std::exchange(_initialized, false)) return;
  // With the same look at both ends, this sets the sun straight to its authored state.
  ShineSun(_day, _day, 1);
  _materials.Release();
  _controller.EndOverride();
  _transitionElapsed.reset();
  // An empty revision makes the next start count the theme as new and build the materials again,
  // even if the road has not changed.
  _themeRevision.reset();
  _profile.reset();
}

const RunStatus* AtmosphereMoods::Run() const { return dynamic_cast<const RunStatus*>(_around.run.Get()); }

StageAtmosphereMode AtmosphereMoods::ResolveMood() const {
  const RunStatus* run = Run();
  if (!run) return StageAtmosphereMode::Normal;
  const RunMode mode = run->Mode();
  if (mode == RunMode::Challenge) return StageAtmosphereMode::ChallengeNight;
  // The boss round counts only in the main mode, while a raid is at sunset throughout.
  const bool boss = mode == RunMode::BossRaid || (mode == RunMode::Main && run->HasReachedBossRound());
  return boss ? StageAtmosphereMode::BossSunset : StageAtmosphereMode::Normal;
}

AtmosphereMoods::Look AtmosphereMoods::LookOnScreen() const {
  if (!_sun) return {_controller.RuntimeSkyAndFog()};
  return {_controller.RuntimeSkyAndFog(), _sun->color, _sun->intensity, _sun->GetNode().Rotation()};
}

void AtmosphereMoods::FollowTheme() {
  Stage1EnvironmentStreamer* streamer = _around.streamer.Get();
  if (!streamer) return;
  const auto profile = streamer->ActiveAtmosphereProfile();
  const int profileRevision = profile ? profile->Revision() : 0;
  const bool newTheme = _themeRevision != streamer->ThemeRevision();
  // The profile's revision is compared as well as its pointer, since an edit in place leaves the
  // pointer the same.
  if (!newTheme && profile == _profile && profileRevision == _profileRevision) return;

  if (newTheme) _materials.Build(streamer->GetNode());
  _themeRevision = streamer->ThemeRevision();
  _profile = profile;
  _profileRevision = profileRevision;
  _settingsDirty = true;
}

void AtmosphereMoods::ShowAtOnce(StageAtmosphereMode mood) {
  BeginTransition(mood);
  // Infinite time finishes the blend within this call. If the transition time is zero,
  // `BeginTransition` has already finished it and this does nothing.
  AdvanceTransition(Infinity);
}

void AtmosphereMoods::BeginTransition(StageAtmosphereMode mood) {
  const StageAtmosphereModeSettings* look = _profile ? &_profile->Resolve(mood) : nullptr;
  _targetMood = mood;
  _transitionElapsed = 0;
  // Starts from what is on screen, so a mood that changes halfway through a blend causes no jump.
  _from = LookOnScreen();
  _to = _day;
  if (look) {
    _to = {{look->SkyTopColor, look->FogColor, look->FogStartDistance, look->FogEndDistance, look->FogStrength},
           look->MainLightColor,
           look->MainLightIntensity,
           Euler(look->MainLightEulerAngles)};
  }
  _materials.BeginBlend(look);
  if (_controller.Settings().atmosphereTransitionSeconds <= 0) AdvanceTransition(Infinity);
}

void AtmosphereMoods::AdvanceTransition(double seconds) {
  if (!_transitionElapsed) return;
  *_transitionElapsed += std::max(seconds, 0.0);
  const double duration = std::max(_controller.Settings().atmosphereTransitionSeconds, ShortestTransition);
  const double progress = *_transitionElapsed / duration;
  // Eases in and out: half a second into a two-second blend, progress is 0.25 and the blend stands
  // at about 0.16. Progress past 1 is held at the target.
  Apply(SmoothStep(0, 1, progress));
  if (progress >= 1) _transitionElapsed.reset();
}

void AtmosphereMoods::Apply(double t) {
  _controller.OverrideSkyAndFog(Blend(_from.skyAndFog, _to.skyAndFog, t));
  ShineSun(_from, _to, t);
  _materials.ApplyBlend(t);
}

void AtmosphereMoods::ShineSun(const Look& from, const Look& to, double t) const {
  if (!_sun) return;
  _sun->color = Lerp(from.lightColor, to.lightColor, t);
  _sun->intensity = Lerp(from.lightIntensity, to.lightIntensity, t);
  _sun->GetNode().SetRotation(Slerp(from.lightRotation, to.lightRotation, t));
}

}  // namespace cindervale::world
