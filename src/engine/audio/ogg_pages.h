#pragma once

#include <cstdint>
#include <string_view>

namespace cindervale::engine {

/// Checks that an Ogg file is whole and undamaged, which the decoder takes on trust, and returns the length in frames
/// that its last page states. Throws `FormatError`.
std::int64_t CheckOggPages(std::string_view file);

}  // namespace cindervale::engine
