#pragma once

#include <memory>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "world/art/art_references.h"

namespace cindervale::world {

enum class StageAtmosphereMode : int { Normal, BossSunset, ChallengeNight };

/// What a mood does to one kind of scenery. As it is made, it changes nothing.
struct StageMaterialColorCorrection {
  static constexpr double LargestMultiplier = 2;

  Color TintMultiplier = Color::White;
  double AmbientMultiplier = 1;
  double LightStrengthMultiplier = 1;
  double LightInfluenceMultiplier = 1;
  Color ShadowTint = Color::White;
  double ShadowTintBlend = 0;
  Color HighlightTint = Color::White;
  double HighlightTintBlend = 0;
  double FaceShadeMultiplier = 1;
  double SaturationMultiplier = 1;

  /// Brings the numbers into their ranges; colours may be anything.
  void Validate();
  void Describe(Fields& fields);
};

/// One complete look of a stage.
struct StageAtmosphereModeSettings {
  Color SkyTopColor = Color::White;
  /// Also the sky at the horizon.
  Color FogColor = Color::White;
  double FogStartDistance = 30;
  double FogEndDistance = 70;
  double FogStrength = 0.5;
  Color MainLightColor = Color::White;
  double MainLightIntensity = 1;
  /// The sun's rotation in the world.
  Vec3 MainLightEulerAngles{70, -30, 30};
  StageMaterialColorCorrection Ground;
  StageMaterialColorCorrection Tree;
  StageMaterialColorCorrection Prop;
  StageMaterialColorCorrection Cloud;

  void Validate();
  void Describe(Fields& fields);
};

/// A theme's day, sunset and night. Whatever its file leaves out keeps the built-in look of that mode.
class StageAtmosphereProfile {
 public:
  StageAtmosphereProfile();
  static std::shared_ptr<StageAtmosphereProfile> LoadResource(std::string_view path);

  StageAtmosphereModeSettings Normal;
  StageAtmosphereModeSettings BossSunset;
  StageAtmosphereModeSettings ChallengeNight;

  /// Validated. An unknown mode is the day.
  const StageAtmosphereModeSettings& Resolve(StageAtmosphereMode mode);

  /// Call it after changing a look, to have the change shown.
  void NoteEdited();
  /// The edits since it was loaded.
  int Revision() const { return _revision; }

  void Describe(Fields& fields);

 private:
  void EnsureValid();

  int _revision = 0;
};

}  // namespace cindervale::world
