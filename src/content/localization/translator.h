#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

#include "content/localization/text_pattern.h"
#include "content/shared/enums.h"

namespace cindervale::content {

class BalanceCsvRow;

/// Whether the text holds a Hangul syllable.
bool ContainsKorean(std::string_view text);

/// The rows of the language table and the ways a text is found among them.
class Translator {
 public:
  Translator() = default;
  Translator(const Translator&) = delete;
  Translator& operator=(const Translator&) = delete;

  /// Throws `FormatError` for an empty cell, or a key or Korean text that is already there.
  void Add(const BalanceCsvRow& row);

  bool Has(std::string_view keyOrKorean) const;
  std::string Translate(std::string_view text, GameLanguage language);

 private:
  struct LocalizedRow {
    std::string key;
    std::string korean;
    std::string english;
  };
  struct TextHash : std::hash<std::string_view> {
    using is_transparent = void;
  };
  using RowIndex = std::unordered_map<std::string_view, const LocalizedRow*>;
  /// By the length of the Korean text, longest first, and then in table order.
  template <class T>
  using LongestFirst = std::multimap<std::size_t, T, std::greater<>>;

  std::string ToEnglish(std::string_view text, int depth);
  std::string MatchComposed(std::string_view text, int depth);

  std::deque<LocalizedRow> _rows;
  RowIndex _byKey;
  RowIndex _byKorean;
  LongestFirst<TextPattern> _patterns;
  LongestFirst<const LocalizedRow*> _literalReplacements;
  std::unordered_map<std::string, std::string, TextHash, std::equal_to<>> _composedCache;
};

}  // namespace cindervale::content
