#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace cindervale::engine {

class Fields;
class FontFace;
struct Glyph;

/// How glyphs are inked. All fonts share one atlas, so any material suits any font.
/// Labels do not notice changes to a material that they already show.
struct TextMaterial {
  std::string name;
  Color outlineColor = Color::Black;
  /// From 0 to 1; 0.18 is a fine line and 0.34 a heavy one. It lies outside the letters and grows with their size.
  double outlineWidth = 0;
  /// From -1 (thinner) to 1 (bolder).
  double dilation = 0;

  void Describe(Fields& fields);
  static std::shared_ptr<TextMaterial> LoadResource(std::string_view path);
};

/// A typeface and the fonts that stand in for what it lacks. Its glyphs are read as they are asked for.
class Font {
 public:
  /// Null only if the asset is missing or broken.
  static std::shared_ptr<Font> Default();
  /// "<path>.json" names the font file (docs/data-files.md).
  static std::shared_ptr<Font> LoadResource(std::string_view path);

  /// A font with a fallback list and a material of its own. It shares the glyphs already read.
  std::shared_ptr<Font> Clone(std::string name) const;

  const std::string& Name() const { return _name; }
  /// What a text without a material of its own is drawn with. Never null.
  const std::shared_ptr<TextMaterial>& Material() const { return _material; }
  void SetMaterial(std::shared_ptr<TextMaterial> material);
  /// Searched in order, each with its own fallbacks. They must not lead back to this font.
  const std::vector<std::shared_ptr<Font>>& Fallbacks() const { return _fallbacks; }
  void SetFallbacks(std::vector<std::shared_ptr<Font>> fallbacks) { _fallbacks = std::move(fallbacks); }

  /// From this font or a fallback; null if none draws it. Valid while the font lives.
  const Glyph* Find(char32_t character) const;
  bool HasCharacter(char32_t character) const { return Find(character) != nullptr; }
  /// As `Find`, for a character that is to be shown: a missing one is logged, once, and a box stands in for it.
  const Glyph* Require(char32_t character) const;
  /// Reads the glyphs ahead of their first use. Those that no font has are skipped.
  void AddCharacters(std::string_view characters) const;

  /// The reach of a line above and below its baseline, in ems.
  double Ascent() const { return _ascent; }
  double Descent() const { return _descent; }
  /// How large its letters come out, as a share of the size that a text asks for.
  double Scale() const { return _scale; }

 private:
  std::string _name;
  /// Null if the file could not be read; the fallbacks then do all the work.
  std::shared_ptr<FontFace> _face;
  std::vector<std::shared_ptr<Font>> _fallbacks;
  std::shared_ptr<TextMaterial> _material = std::make_shared<TextMaterial>();
  double _ascent = 0.9;
  double _descent = 0.25;
  double _scale = 1;
  mutable std::u32string _reportedMissing;
};

/// Whether the character takes no room and needs no glyph: controls, joiners, direction marks, variation selectors.
bool IsInvisibleCharacter(char32_t character);

}  // namespace cindervale::engine
