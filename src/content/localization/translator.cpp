/*
 * Looks a text up by key, then by its exact Korean, and last by patterns and partial replacements.
 * Captured fragments go through the same steps one level deeper. Adding rows fills the indexes
 * that these steps read, and results for whole composed texts are cached.
 */
#include "content/localization/translator.h"

#include "content/tables/balance_csv_table.h"
#include "engine/core/unicode.h"

namespace cindervale::content {
namespace {

// A source that is just "{0}" captures the whole text again, so without a limit the recursion
// would not end. Fragments at depth 15 are still translated; at 16 they come back unchanged unless
// they are keys.
constexpr int MaxFragmentDepth = 15;
/// Timers and counters compose new texts for as long as the game runs. Emptying the cache when it is full costs one
/// screenful of lookups.
constexpr std::size_t MaxCachedTexts = 2048;

std::string Unescape(std::string_view cell) { return ReplaceAll(cell, "\\n", "\n"); }

}  // namespace

bool ContainsKorean(std::string_view text) {
  for (std::size_t offset = 0; offset < text.size();) {
    if (IsHangulSyllable(NextCodePoint(text, offset))) return true;
  }
  return false;
}

void Translator::Add(const BalanceCsvRow& row) {
  // The row is stored first because the indexes keep views and pointers into it. A deque does not
  // move its elements when it grows at the end.
  const LocalizedRow& added = _rows.emplace_back(
      LocalizedRow{row.String("Key"), Unescape(row.String("Korean")), Unescape(row.String("English"))});
  row.Require(!IsBlank(added.key) && !IsBlank(added.korean) && !IsBlank(added.english),
              "{0} 로컬라이제이션 값이 비어 있습니다.");
  row.Require(_byKey.emplace(added.key, &added).second, "{0}에 중복 Key가 있습니다: {1}", added.key);
  // A duplicate Korean text throws after the key was indexed, so that key still answers.
  row.Require(_byKorean.emplace(added.korean, &added).second, "{0}에 중복 Korean 값이 있습니다: {1}", added.korean);

  const std::size_t length = Utf16Length(added.korean);
  if (TextPattern::HasPlaceholder(added.korean)) {
    _patterns.emplace(length, TextPattern(added.korean, added.english));
  } else if (ContainsKorean(added.korean)) {
    _literalReplacements.emplace(length, &added);
  }
}

bool Translator::Has(std::string_view keyOrKorean) const {
  return _byKey.contains(keyOrKorean) || _byKorean.contains(keyOrKorean);
}

std::string Translator::Translate(std::string_view text, GameLanguage language) {
  if (language != GameLanguage::Korean) return ToEnglish(text, 0);
  // For Korean only keys need a lookup, since any other text is already what should be shown.
  const auto row = _byKey.find(text);
  return std::string(row == _byKey.end() ? text : row->second->korean);
}

std::string Translator::ToEnglish(std::string_view text, int depth) {
  // Keys come before the Hangul test, which would hand a plain dotted key back untranslated.
  if (const auto row = _byKey.find(text); row != _byKey.end()) return row->second->english;
  if (depth > MaxFragmentDepth || !ContainsKorean(text)) return std::string(text);
  if (const auto row = _byKorean.find(text); row != _byKorean.end()) return row->second->english;
  // What a fragment becomes depends on how deep it lies, so only whole texts are cached.
  if (depth > 0) return MatchComposed(text, depth);

  if (const auto cached = _composedCache.find(text); cached != _composedCache.end()) return cached->second;
  if (_composedCache.size() >= MaxCachedTexts) _composedCache.clear();
  // Fragments never touch the cache, so the nested calls made here cannot clear or change it.
  return _composedCache.emplace(text, MatchComposed(text, depth)).first->second;
}

std::string Translator::MatchComposed(std::string_view text, int depth) {
  const TextPattern::FragmentMap translateFragment = [this, depth](std::string_view fragment) {
    return ToEnglish(fragment, depth + 1);
  };
  // A whole match wins over partial ones. "3단계 생선" captures "3", which has no Hangul and goes into
  // the English text as it is.
  for (const auto& [length, pattern] : _patterns) {
    if (auto whole = pattern.RewriteWhole(text, translateFragment)) return *std::move(whole);
  }

  std::string result(text);
  for (const auto& [length, pattern] : _patterns) pattern.RewriteInside(result, translateFragment);
  // Longest first, so a short word does not break up a longer text that contains it.
  for (const auto& [length, row] : _literalReplacements) {
    if (Contains(result, row->korean)) result = ReplaceAll(result, row->korean, row->english);
  }
  return result;
}

}  // namespace cindervale::content
