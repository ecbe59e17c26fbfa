#pragma once

#include <algorithm>
#include <string_view>

#include "world/audio/sound_table.h"

namespace cindervale::test {

/// Whether a clip, named as `RecordingAudioDevice` names it, is one of the effect's variants.
inline bool IsClipOf(world::Sfx effect, std::string_view clip) {
  return std::ranges::count(std::ranges::find(world::SfxTable(), effect, &world::SfxRow::Id)->Clips(), clip) > 0;
}

}  // namespace cindervale::test
