#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/canvas/text_label.h"
#include "ui/screen/layer.h"
#include "widgets/text_fit.h"

namespace cindervale::ui {

/// Writes what a store calls a price, which may be of any length and in any script, into a label of a fixed size.
/// The fonts and materials that it makes go with it and with the labels that use them.
class StorePriceWriter {
 public:
  /// Moves the label to a font with more fallbacks if its own lacks a character, and shrinks the text into its box.
  void SetPurchasePriceText(TextLabel& label, std::string_view value);
  static bool HasPriceCharacters(const Font& font, std::string_view value);

 private:
  void UsePriceFont(TextLabel& label, std::string_view value);
  std::shared_ptr<Font> PriceFontFor(const std::shared_ptr<Font>& source);
  void EnsurePurchasePriceFallbacks();

  std::unordered_map<ObjectId, TextFit> _priceTypography;
  /// A price font maps to itself.
  std::unordered_map<std::shared_ptr<Font>, std::shared_ptr<Font>> _priceFonts;
  std::vector<std::shared_ptr<Font>> _priceFallbackFonts;
};

}  // namespace cindervale::ui
