#include "engine/text/text_style.h"

namespace cindervale::engine {

std::span<const std::string_view> EnumNames(TextAlign) {
  static constexpr std::string_view Names[] = {"TopLeft", "Top",        "TopRight", "Left",       "Center",
                                               "Right",   "BottomLeft", "Bottom",   "BottomRight"};
  return Names;
}

std::span<const std::string_view> EnumNames(TextOverflow) {
  static constexpr std::string_view Names[] = {"Overflow", "Ellipsis"};
  return Names;
}

}  // namespace cindervale::engine
