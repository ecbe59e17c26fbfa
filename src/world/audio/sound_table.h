#pragma once

#include <array>
#include <span>
#include <string_view>

#include "world/audio/sound_ids.h"

namespace cindervale::world {

inline constexpr std::string_view SfxFolder = "Audio/Sfx/";
inline constexpr std::string_view BgmFolder = "Audio/Bgm/";

/// How one effect is mixed. The clips themselves are all about as loud as each other.
struct SfxRow {
  static constexpr int MaxVariants = 6;

  Sfx Id;
  float Volume;
  float PitchMin;
  float PitchMax;
  /// Unscaled seconds that must pass before it sounds again.
  float MinInterval;
  std::array<std::string_view, MaxVariants> Variants;

  /// The variants that are named, as files in `SfxFolder`.
  std::span<const std::string_view> Clips() const;
};

struct BgmRow {
  BgmTrack Track;
  /// A file in `BgmFolder`.
  std::string_view Clip;
};

std::span<const SfxRow> SfxTable();
/// Every track but `None`.
std::span<const BgmRow> BgmClips();

}  // namespace cindervale::world
