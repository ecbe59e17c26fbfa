#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/core/geometry.h"
#include "engine/text/distance_field.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace cindervale::engine {

class FontFace;

struct GlyphField {
  /// How many ems the field reaches on either side of the outline.
  static constexpr double Spread = 0.2;

  GreyImage image;
  /// What the image covers, in ems from the pen.
  Rect box;
};

struct Glyph {
  /// Unique for the life of the process.
  std::int64_t id;
  FontFace* face;
  unsigned index;
  /// In ems.
  double advance;
  bool hasInk;
};

/// One font file.
class FontFace {
 public:
  /// Throws `FormatError` for a file that is missing or is no outline font.
  explicit FontFace(const std::string& file);

  /// Null if the face lacks the character. Some faces map characters that they leave undrawn, which counts as lacking.
  const Glyph* Find(char32_t character);
  /// Made at the first call, in well under a millisecond. The image is empty if the outline is broken.
  const GlyphField& FieldOf(const Glyph& glyph);

 private:
  struct Closer {
    void operator()(FT_LibraryRec_* library) const;
    void operator()(FT_FaceRec_* face) const;
  };

  std::optional<Glyph> Read(char32_t character);
  GlyphField Rasterise(unsigned index);

  std::unique_ptr<FT_LibraryRec_, Closer> _library;
  std::unique_ptr<FT_FaceRec_, Closer> _face;
  std::unordered_map<char32_t, std::optional<Glyph>> _glyphs;
  std::unordered_map<unsigned, GlyphField> _fields;
};

}  // namespace cindervale::engine
