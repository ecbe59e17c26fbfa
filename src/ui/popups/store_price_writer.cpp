/*
 * Makes sure that a label's font can show a price before writing it. If a character is missing,
 * the label moves to a clone of its font with extra fallbacks, made once per source font and
 * shared by later labels. The text is set after the font, and fitted last.
 */
#include "ui/popups/store_price_writer.h"

#include "engine/core/unicode.h"
#include "engine/io/resources.h"
#include "ui/screen/runtime_typography.h"
#include "ui/screen/widget_access.h"

namespace cindervale::ui {
namespace {

constexpr std::string_view FallbackFolder = "Fonts/StorePriceFallbacks";
constexpr const char* RuntimeSuffix = " (Store Price Runtime)";

}  // namespace

// Invisible characters need no glyph and are passed over; an empty price counts as covered.
bool StorePriceWriter::HasPriceCharacters(const Font& font, std::string_view value) {
  for (std::size_t offset = 0; offset < value.size();) {
    const char32_t character = NextCodePoint(value, offset);
    if (!IsInvisibleCharacter(character) && !font.HasCharacter(character)) return false;
  }
  return true;
}

void StorePriceWriter::SetPurchasePriceText(TextLabel& label, std::string_view value) {
  TextFit& typography = _priceTypography[label.Id()];
  if (label.GetFont() && !HasPriceCharacters(*label.GetFont(), value)) UsePriceFont(label, value);
  SetText(label, value);
  typography.Apply(label);
}

void StorePriceWriter::UsePriceFont(TextLabel& label, std::string_view value) {
  const std::shared_ptr<Font> font = PriceFontFor(label.GetFont());
  if (label.GetFont() != font) {
    // A private copy, so that the material other labels share is left as it is.
    const auto material = std::make_shared<TextMaterial>(label.Look());
    material->name += RuntimeSuffix;
    label.SetFont(font);
    label.SetSharedMaterial(material);
  }
  // Needed even when the label already has the price font, as this price may bring new characters.
  font->AddCharacters(value);
}

std::shared_ptr<Font> StorePriceWriter::PriceFontFor(const std::shared_ptr<Font>& source) {
  if (const auto known = _priceFonts.find(source); known != _priceFonts.end()) return known->second;

  EnsurePurchasePriceFallbacks();
  std::vector<std::shared_ptr<Font>> fallbacks = source->Fallbacks();
  fallbacks.insert(fallbacks.end(), _priceFallbackFonts.begin(), _priceFallbackFonts.end());
  std::shared_ptr<Font> font = RuntimeTypography::CloneRuntimeUiFont(source);
  font->SetFallbacks(std::move(fallbacks));
  _priceFonts.emplace(source, font);
  // Without this entry, a label already moved to the clone would have it cloned again at the next
  // missing character.
  _priceFonts.emplace(font, font);
  return font;
}

void StorePriceWriter::EnsurePurchasePriceFallbacks() {
  if (!_priceFallbackFonts.empty()) return;
  for (const std::string& path : Resources::List(FallbackFolder)) {
    if (const auto font = Resources::Load<Font>(path)) {
      _priceFallbackFonts.push_back(font->Clone(font->Name() + RuntimeSuffix));
    }
  }
}

}  // namespace cindervale::ui
