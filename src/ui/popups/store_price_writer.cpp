#include "ui/popups/store_price_writer.h"

#include <algorithm>

#include "engine/core/unicode.h"
#include "engine/io/resources.h"
#include "ui/shell/runtime_typography.h"
#include "ui/shell/widget_access.h"

namespace cindervale::ui {
namespace {

constexpr std::string_view FallbackFolder = "Fonts/StorePriceFallbacks";
constexpr const char* RuntimeSuffix = " (Store Price Runtime)";

}  // namespace

bool StorePriceWriter::HasPriceCharacters(const Font& font, std::string_view value) {
  for (std::size_t offset = 0; offset < value.size();) {
    const char32_t character = NextCodePoint(value, offset);
    if (!IsInvisibleCharacter(character) && !font.HasCharacter(character)) return false;
  }
  return true;
}

void StorePriceWriter::SetPurchasePriceText(TextLabel& label, std::string_view value) {
  PriceTypography& typography =
      _priceTypography.try_emplace(label.Id(), PriceTypography{label.FontSize(), label.Wraps()}).first->second;
  if (label.GetFont() && !HasPriceCharacters(*label.GetFont(), value)) UsePriceFont(label, value);
  SetText(label, value);

  // Offers are refreshed on every kill, and measuring a text is not free.
  const Vec2 room = label.GetRect().Size() - label.Margin().Total();
  if (typography.FittedValue == value && typography.FittedRoom == room) return;
  typography.FittedValue = value;
  typography.FittedRoom = room;
  Fit(label, typography);
}

void StorePriceWriter::UsePriceFont(TextLabel& label, std::string_view value) {
  const std::shared_ptr<Font> font = PriceFontFor(label.GetFont());
  if (label.GetFont() != font) {
    const auto material = std::make_shared<TextMaterial>(label.Look());
    material->name += RuntimeSuffix;
    label.SetFont(font);
    label.SetSharedMaterial(material);
  }
  font->AddCharacters(value);
}

std::shared_ptr<Font> StorePriceWriter::PriceFontFor(const std::shared_ptr<Font>& source) {
  if (const auto known = _priceFonts.find(source); known != _priceFonts.end()) return known->second;

  EnsurePurchasePriceFallbacks();
  std::vector<std::shared_ptr<Font>> fallbacks = source->Fallbacks();
  fallbacks.insert(fallbacks.end(), _priceFallbackFonts.begin(), _priceFallbackFonts.end());
  const std::shared_ptr<Font> font = RuntimeTypography::CloneRuntimeUiFont(source);
  font->SetFallbacks(std::move(fallbacks));
  _priceFonts.emplace(source, font);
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

void StorePriceWriter::Fit(TextLabel& label, const PriceTypography& typography) {
  label.SetFontSize(typography.FontSize);
  label.SetWrap(typography.Wrapping);

  const Vec2& room = typography.FittedRoom;
  if (room.x <= 0 || room.y <= 0) return;
  const Vec2 wanted = label.PreferredSize(typography.FittedValue);
  if (wanted.x <= room.x && wanted.y <= room.y) return;

  label.SetWrap(false);
  label.SetFontSize(typography.FontSize *
                    std::min({1.0, room.x / std::max(wanted.x, 1.0), room.y / std::max(wanted.y, 1.0)}));
}

}  // namespace cindervale::ui
