#pragma once

#include <span>
#include <string>
#include <string_view>

namespace cindervale::engine {

enum class TextAlign : int { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
/// What becomes of text that does not fit its box. An ellipsis never drops the first line.
enum class TextOverflow : int { Overflow, Ellipsis };

std::span<const std::string_view> EnumNames(TextAlign);
std::span<const std::string_view> EnumNames(TextOverflow);

/// Everything but the font and the box that decides where the glyphs go.
struct TextStyle {
  /// The em, in canvas units.
  double size = 36;
  TextAlign align = TextAlign::Center;
  /// Lines break between words, and inside a word that is wider than the box, between what reads as one character
  /// each: a letter with its marks, a flag, emoji joined into one.
  bool wrap = true;
  TextOverflow overflow = TextOverflow::Overflow;
  /// Whether `<color=#RRGGBB>` and `<size=N>` are tags. Anything malformed is shown as it is.
  bool rich = true;
  /// In hundredths of an em.
  double characterSpacing = 0;
  double lineSpacing = 0;
  /// Uses the largest size from `minSize` to `maxSize` at which the text fits, in place of `size`.
  bool autoSize = false;
  double minSize = 18;
  double maxSize = 72;
  /// Where set, the characters after which a line may break, in place of spaces. They stay on their line and count in
  /// its width: "/" wraps a path between its folders, and never at a space inside a folder's name. Spaces still hang at
  /// the end of a line rather than begin the next.
  std::string breakAfter;

  bool operator==(const TextStyle&) const = default;
};

}  // namespace cindervale::engine
