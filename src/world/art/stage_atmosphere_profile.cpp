/*
 * Holds the built-in day, sunset and night looks and keeps a profile's settings within their
 * ranges. A new profile starts with the three built-in looks, and described data can replace them.
 * Validation runs from the profile down to each mode and from there to its four colour
 * corrections. It happens after loading, after an edit and again on every Resolve, which is
 * harmless because values already in range do not change.
 */
#include "world/art/stage_atmosphere_profile.h"

#include "engine/scene/fields.h"
#include "world/art/sky_and_fog.h"

namespace cindervale::world {
namespace {

// Members that are not named keep the defaults of StageAtmosphereModeSettings. None of the three
// looks sets the fog distances, so a change to those defaults moves the fog in all of them.
constexpr StageAtmosphereModeSettings BuiltInDay{
    .SkyTopColor = {0.24f, 0.78f, 1},
    .FogColor = {0.427451f, 0.68452924f, 1},
    .MainLightColor = {1, 0.93f, 0.82f},
};

// A correction reads: tint; ambient, light strength, light influence; shadow and its blend; highlight and its blend;
// face shade, saturation.
constexpr StageAtmosphereModeSettings BuiltInSunset{
    .SkyTopColor = {0.56f, 0.247f, 0.392f},
    .FogColor = Color::Hex(0xFF9473),
    .MainLightColor = {1, 0.9212627f, 0.8537736f},
    .MainLightIntensity = 0.95,
    .MainLightEulerAngles = {80.62548, 288.12997, 350.0661},
    .Ground = {{1, 0.95f, 0.91f}, 0.9, 1.02, 1, Color::Hex(0x6C5578), 0.2, Color::Hex(0xFFD2A6), 0.3, 1, 1},
    .Tree = {{1, 0.96f, 0.91f}, 0.88, 1, 1.15, Color::Hex(0x6C5578), 0.25, Color::Hex(0xFFC98A), 0.35, 0.9, 1},
    .Prop = {{1, 0.95f, 0.91f}, 0.85, 1, 1.18, Color::Hex(0x684E6C), 0.25, Color::Hex(0xFFCD93), 0.32, 0.9, 1},
    .Cloud = {{1, 0.92f, 0.87f}, 0.7, 1, 1, Color::Hex(0x76586F), 0.35, Color::Hex(0xFFE0C3), 0.35, 1, 1},
};

constexpr Color NightTreeShadow{0.2055892f, 0.2235355f, 0.2641509f};

constexpr StageAtmosphereModeSettings BuiltInNight{
    .SkyTopColor = {0.015f, 0.027f, 0.075f},
    .FogColor = {0.08290316f, 0.13195606f, 0.21698111f},
    .FogStrength = 0.85,
    .MainLightColor = {0.23082057f, 0.2694414f, 0.3679245f},
    .MainLightIntensity = 0.85,
    .MainLightEulerAngles = {53.63811, 351.14664, 49.82685},
    .Ground = {Color::Hex(0x647C9F), 0.7, 0.9, 1, Color::Hex(0x283B66), 0.38, Color::Hex(0xBFD6FF), 0.38, 1, 0.7},
    .Tree = {Color::Hex(0x5F7391), 0.65, 0.9, 1.25, NightTreeShadow, 0.45, Color::Hex(0xB8D4FF), 0.42, 0.75, 0.7},
    .Prop = {Color::Hex(0x5F7391), 0.65, 0.9, 1, Color::Hex(0x2A3B62), 0.42, Color::Hex(0xBED7FF), 0.4, 0.75, 0.7},
    .Cloud = {{0.82f, 0.88f, 1}, 0.35, 0.92, 1, Color::Hex(0x2A3D63), 0.5, Color::Hex(0xC9D8FF), 0.45, 1, 0.98},
};

}  // namespace

// Limits the multipliers to the range from 0 to LargestMultiplier and the blends to the range from
// 0 to 1. The tints are left as they are.
void StageMaterialColorCorrection::Validate() {
  for (double* multiplier : {&AmbientMultiplier, &LightStrengthMultiplier, &LightInfluenceMultiplier,
                             &FaceShadeMultiplier, &SaturationMultiplier}) {
    *multiplier = Clamp(*multiplier, 0, LargestMultiplier);
  }
  ShadowTintBlend = Clamp01(ShadowTintBlend);
  HighlightTintBlend = Clamp01(HighlightTintBlend);
}

void StageMaterialColorCorrection::Describe(Fields& fields) {
  fields("TintMultiplier", TintMultiplier)("AmbientMultiplier", AmbientMultiplier);
  fields("LightStrengthMultiplier", LightStrengthMultiplier)("LightInfluenceMultiplier", LightInfluenceMultiplier);
  fields("ShadowTint", ShadowTint)("ShadowTintBlend", ShadowTintBlend);
  fields("HighlightTint", HighlightTint)("HighlightTintBlend", HighlightTintBlend);
  fields("FaceShadeMultiplier", FaceShadeMultiplier)("SaturationMultiplier", SaturationMultiplier);
}

void StageAtmosphereModeSettings::Validate() {
  // Takes the three by reference and corrects them in place. A start of -5 with an end of -10
  // becomes 0 and 0.01.
  ValidateFog(FogStartDistance, FogEndDistance, FogStrength);
  MainLightIntensity = std::max(MainLightIntensity, 0.0);
  // A material group added to the settings must join this list, or its correction goes unchecked.
  for (auto* correction : {&Ground, &Tree, &Prop, &Cloud}) correction->Validate();
}

void StageAtmosphereModeSettings::Describe(Fields& fields) {
  fields("SkyTopColor", SkyTopColor)("FogColor", FogColor);
  fields("FogStartDistance", FogStartDistance)("FogEndDistance", FogEndDistance)("FogStrength", FogStrength);
  fields("MainLightColor", MainLightColor)("MainLightIntensity", MainLightIntensity);
  fields("MainLightEulerAngles", MainLightEulerAngles);
  fields("Ground", Ground)("Tree", Tree)("Prop", Prop)("Cloud", Cloud);
}

StageAtmosphereProfile::StageAtmosphereProfile()
    : Normal(BuiltInDay), BossSunset(BuiltInSunset), ChallengeNight(BuiltInNight) {}

std::shared_ptr<StageAtmosphereProfile> StageAtmosphereProfile::LoadResource(std::string_view path) {
  auto profile = LoadDescribed<StageAtmosphereProfile>(path);
  // The loader may return null, which is passed on to the caller.
  if (profile) profile->EnsureValid();
  return profile;
}

// Not const, because it may correct the settings first. The result refers to a member of this
// profile: it shows later edits and must not outlive the profile. A mode that is neither night nor
// sunset gets Normal.
const StageAtmosphereModeSettings& StageAtmosphereProfile::Resolve(StageAtmosphereMode mode) {
  EnsureValid();
  if (mode == StageAtmosphereMode::ChallengeNight) return ChallengeNight;
  return mode == StageAtmosphereMode::BossSunset ? BossSunset : Normal;
}

// To be called after the settings are changed in place. They are validated before the revision
// goes up, so whoever sees the new number finds values in range. Resolve validates as well but
// leaves the revision alone.
void StageAtmosphereProfile::NoteEdited() {
  EnsureValid();
  ++_revision;
}

void StageAtmosphereProfile::Describe(Fields& fields) {
  fields("Normal", Normal)("BossSunset", BossSunset)("ChallengeNight", ChallengeNight);
}

void StageAtmosphereProfile::EnsureValid() {
  for (auto* settings : {&Normal, &BossSunset, &ChallengeNight}) settings->Validate();
}

}  // namespace cindervale::world
