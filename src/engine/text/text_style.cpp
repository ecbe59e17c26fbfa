/*
 * Supplies the names of the text enums; the unnamed argument only picks the overload by its type.
 */
#include "engine/text/text_style.h"

#include "engine/core/enum_names.h"

namespace cindervale::engine {

std::span<const std::string_view> EnumNames(TextAlign) {
  // Static storage keeps the returned span valid after the call.
  static constexpr std::string_view Names[] = {"TopLeft", "Top",        "TopRight", "Left",       "Center",
                                               "Right",   "BottomLeft", "Bottom",   "BottomRight"};
  static_assert(NamesMatchEnum<TextAlign>(Names));
  return Names;
}

std::span<const std::string_view> EnumNames(TextOverflow) {
  static constexpr std::string_view Names[] = {"Overflow", "Ellipsis"};
  static_assert(NamesMatchEnum<TextOverflow>(Names));
  return Names;
}

}  // namespace cindervale::engine
