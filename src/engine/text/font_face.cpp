/*
 * Reads one outline font through FreeType and turns its glyphs into distance fields. Metrics are
 * cached per character, with misses, and fields per glyph index, so characters that share a glyph
 * share its field. Both kinds of loading overwrite the face's single glyph slot, so results are
 * copied out before the next load.
 */
#include "engine/text/font_face.h"

#include <algorithm>

#include <freetype/freetype.h>

#include "engine/core/errors.h"
#include "engine/core/unicode.h"

namespace cindervale::engine {
namespace {

constexpr int FieldPixelsPerEm = 40;
constexpr int SpreadPixels = 8;
static_assert(SpreadPixels == GlyphField::Spread * FieldPixelsPerEm);
/// Outlines are drawn this much larger than their fields.
constexpr int Oversampling = 3;
// 40 * 3 = 120 pixels an em, with a margin of 8 * 3 = 24; the largest raster is then 480, or four
// ems.
constexpr int RasterPixelsPerEm = FieldPixelsPerEm * Oversampling;
constexpr int RasterMargin = SpreadPixels * Oversampling;
constexpr unsigned LargestRaster = 4 * RasterPixelsPerEm;

// Shared by all faces, so that glyphs of different fonts never have the same id.
std::int64_t lastGlyphId = 0;

int PaddedSide(unsigned side) {
  // Rounds up to a multiple of `Oversampling`, as `MakeDistanceField` needs: 50 + 48 = 98 becomes
  // 99.
  return (static_cast<int>(side) + 2 * RasterMargin + Oversampling - 1) / Oversampling * Oversampling;
}

GreyImage PaddedCoverage(const FT_Bitmap& bitmap) {
  GreyImage coverage{PaddedSide(bitmap.width), PaddedSide(bitmap.rows), {}};
  coverage.pixels.resize(coverage.width * coverage.height);
  const int rows = static_cast<int>(bitmap.rows);
  for (int row = 0; row < rows; ++row) {
    // Flips the image: FreeType's first row is the top one, while `GreyImage` starts at the
    // bottom.
    const int y = RasterMargin + rows - 1 - row;
    std::copy_n(bitmap.buffer + row * bitmap.pitch, bitmap.width, &coverage.pixels[y * coverage.width + RasterMargin]);
  }
  return coverage;
}

}  // namespace

void FontFace::Closer::operator()(FT_LibraryRec_* library) const { FT_Done_FreeType(library); }
// Runs before the library's closer because `_face` is declared after `_library`.
// `FT_Done_FreeType` closes remaining faces itself, so the other order would close this one twice.
void FontFace::Closer::operator()(FT_FaceRec_* face) const { FT_Done_Face(face); }

FontFace::FontFace(const std::string& file) {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  const bool opened = FT_Init_FreeType(&library) == 0 && FT_New_Face(library, file.c_str(), 0, &face) == 0;
  // Owned before the check, so that the throw below releases whatever was opened.
  _library.reset(library);
  _face.reset(face);
  if (!opened || !FT_IS_SCALABLE(face) || FT_Set_Pixel_Sizes(face, 0, RasterPixelsPerEm) != 0) {
    throw FormatError(file + ": not a readable outline font");
  }
}

const Glyph* FontFace::Find(char32_t character) {
  // The map never moves its elements, so returned pointers stay valid as long as the face lives.
  const auto [entry, isNew] = _glyphs.try_emplace(character);
  if (isNew) entry->second = Read(character);
  return entry->second ? &*entry->second : nullptr;
}

std::optional<Glyph> FontFace::Read(char32_t character) {
  const unsigned index = FT_Get_Char_Index(_face.get(), character);
  // Index 0 means that the font has no glyph for the character. Without scaling the metrics are in
  // font units, so an advance of 1024 at 2048 units per em gives 0.5.
  if (index == 0 || FT_Load_Glyph(_face.get(), index, FT_LOAD_NO_SCALE) != 0) return std::nullopt;

  const FT_Glyph_Metrics& metrics = _face->glyph->metrics;
  const bool hasInk = metrics.width > 0 && metrics.height > 0;
  if (!hasInk && !IsWhiteSpace(character)) return std::nullopt;
  return Glyph{++lastGlyphId, this, index, static_cast<double>(metrics.horiAdvance) / _face->units_per_EM, hasInk};
}

const GlyphField& FontFace::FieldOf(const Glyph& glyph) {
  // Keyed by index alone, so the glyph must come from this face.
  const auto [entry, isNew] = _fields.try_emplace(glyph.index);
  if (isNew) entry->second = Rasterise(glyph.index);
  return entry->second;
}

GlyphField FontFace::Rasterise(unsigned index) {
  if (FT_Load_Glyph(_face.get(), index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
  const FT_GlyphSlotRec& slot = *_face->glyph;
  // The empty result is cached by `FieldOf`, so a failed glyph is not tried again.
  if (!slot.bitmap.buffer || std::max(slot.bitmap.width, slot.bitmap.rows) > LargestRaster) return {};

  const GreyImage coverage = PaddedCoverage(slot.bitmap);
  // The lower left corner with its margin, relative to the pen. A top of 80 and 90 rows give 80 -
  // 90 - 24 = -34 pixels, about -0.28 ems.
  const Vec2 corner(slot.bitmap_left - RasterMargin,
                    slot.bitmap_top - static_cast<int>(slot.bitmap.rows) - RasterMargin);
  const double ems = 1.0 / RasterPixelsPerEm;
  return {MakeDistanceField(coverage, Oversampling, SpreadPixels),
          Rect::FromSize(corner * ems, Vec2(coverage.width, coverage.height) * ems)};
}

}  // namespace cindervale::engine
