#pragma once

#include <string_view>
#include <vector>

#include "engine/text/text_layout.h"

namespace cindervale::engine {

/// The characters of a text with their code, size and colour filled in. With `rich`, `<color=#RRGGBB>` and `<size=N>`
/// apply up to their closing tags, and nest; anything else between angle brackets is ordinary text.
std::vector<PlacedCharacter> ParseText(std::string_view text, double size, bool rich);

}  // namespace cindervale::engine
