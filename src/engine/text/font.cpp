/*
 * Loads fonts and text materials from their descriptions and finds glyphs for characters. A lookup
 * asks the font's own face, then its fallbacks in order, each of which searches in the same way,
 * so it goes depth first. Clones share the face and with it the cached glyphs.
 */
#include "engine/text/font.h"

#include <fmt/format.h>
#include <utf8proc.h>

#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/core/unicode.h"
#include "engine/scene/fields.h"
#include "engine/text/font_face.h"

namespace cindervale::engine {
namespace {

constexpr char32_t StandIn = U'□';

// The contents of a font's JSON file. Ascent and descent are optional so that leaving them out
// keeps the defaults of `Font`.
struct FontRecord {
  std::string file;
  std::vector<std::shared_ptr<Font>> fallbacks;
  std::shared_ptr<TextMaterial> material;
  std::optional<double> ascent;
  std::optional<double> descent;
  double scale = 1;

  void Describe(Fields& fields) {
    fields("file", file)("fallbacks", fallbacks)("material", material)("ascent", ascent)("descent", descent);
    fields("scale", scale);
  }
};

// A path that starts with a slash is used as it is; a name that cannot be located is tried
// unchanged. Failure is logged and gives null rather than throwing, so the font can still work
// through its fallbacks.
std::shared_ptr<FontFace> OpenFace(const std::string& file) {
  try {
    return std::make_shared<FontFace>(file.starts_with('/') ? file : Resources::Locate(file, "").value_or(file));
  } catch (const FormatError& error) {
    Log::Error(error.what());
    return nullptr;
  }
}

}  // namespace

void TextMaterial::Describe(Fields& fields) {
  fields("outlineColor", outlineColor)("outline", outlineWidth)("dilation", dilation);
}

std::shared_ptr<TextMaterial> TextMaterial::LoadResource(std::string_view path) {
  auto material = LoadDescribed<TextMaterial>(path);
  if (material) material->name = path.substr(path.rfind('/') + 1);
  return material;
}

std::shared_ptr<Font> Font::Default() { return Resources::Load<Font>("Fonts/Default"); }

std::shared_ptr<Font> Font::LoadResource(std::string_view path) {
  const auto record = LoadDescribed<FontRecord>(path);
  if (!record) return nullptr;

  auto font = std::make_shared<Font>();
  font->_name = path.substr(path.rfind('/') + 1);
  font->_face = OpenFace(record->file);
  font->_fallbacks = std::move(record->fallbacks);
  // Must come before `SetMaterial`: here `_material` is still the font's own, whereas afterwards
  // it may be a shared material that has its own name.
  font->_material->name = font->_name;
  font->SetMaterial(record->material);
  font->_ascent = record->ascent.value_or(font->_ascent);
  font->_descent = record->descent.value_or(font->_descent);
  font->_scale = record->scale;
  return font;
}

std::shared_ptr<Font> Font::Clone(std::string name) const {
  // The list of characters already reported is copied too, so the clone does not log those again.
  auto copy = std::make_shared<Font>(*this);
  copy->_name = std::move(name);
  // A separate copy, so that changes to the clone's material leave this font's alone.
  copy->_material = std::make_shared<TextMaterial>(*_material);
  return copy;
}

void Font::SetMaterial(std::shared_ptr<TextMaterial> material) {
  // Null is ignored, which keeps the promise that `Material` is never null.
  if (material) _material = std::move(material);
}

const Glyph* Font::Find(char32_t character) const {
  if (const Glyph* own = _face ? _face->Find(character) : nullptr) return own;
  for (const auto& fallback : _fallbacks) {
    if (const Glyph* borrowed = fallback ? fallback->Find(character) : nullptr) return borrowed;
  }
  return nullptr;
}

const Glyph* Font::Require(char32_t character) const {
  if (const Glyph* glyph = Find(character)) return glyph;
  // Remembered per font, and looked up only after the search has failed, so found glyphs do not
  // pay for it.
  if (_reportedMissing.find(character) == std::u32string::npos) {
    _reportedMissing += character;
    Log::Missing(fmt::format("The font \"{}\" has no glyph for U+{:04X}.", _name, static_cast<unsigned>(character)));
  }
  // Still null if neither this font nor a fallback has the box, so callers must check.
  return Find(StandIn);
}

void Font::AddCharacters(std::string_view characters) const {
  // `NextCodePoint` moves `offset` on, which is why the loop has no step. `Find` is called for its
  // caching, and its result is dropped.
  for (std::size_t offset = 0; offset < characters.size();) Find(NextCodePoint(characters, offset));
}

bool IsInvisibleCharacter(char32_t character) {
  // Unicode classes these as marks rather than format characters, so the category test below would
  // miss them.
  const bool isVariationSelector = character >= 0xFE00 && character <= 0xFE0F;
  return isVariationSelector || IsControl(character) ||
         utf8proc_category(static_cast<utf8proc_int32_t>(character)) == UTF8PROC_CATEGORY_CF;
}

}  // namespace cindervale::engine
