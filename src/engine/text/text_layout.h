#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/text/text_style.h"

namespace cindervale::engine {

class Font;
struct Glyph;

struct PlacedCharacter {
  char32_t code = 0;
  /// Null for what takes no room.
  const Glyph* glyph = nullptr;
  /// The pen's place on the baseline, from the box's bottom left.
  Vec2 origin{};
  double advance = 0;
  double size = 0;
  /// Set inside a colour tag.
  std::optional<Color> color;
};

/// A text set in a box. It points into its font, which must outlive it.
struct TextLayout {
  /// Without tags, and with the ellipsis in place of what it hides.
  std::vector<PlacedCharacter> characters;
  /// The widest line by the height of all lines.
  Vec2 size{};
  /// The size that auto-sizing settled on.
  double fontSize = 0;
  int lineCount = 0;
  bool truncated = false;

  std::string PlainText() const;
};

/// Takes any bytes. A character that no font has is logged as missing and drawn as a box.
TextLayout LayOutText(std::string_view text, const Font& font, const TextStyle& style, const Vec2& box);

/// The room the whole text takes at its full size, wrapped to `width` if the style wraps.
Vec2 MeasureText(std::string_view text, const Font& font, const TextStyle& style, double width = Infinity);

}  // namespace cindervale::engine
