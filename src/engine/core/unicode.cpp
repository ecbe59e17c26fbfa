/*
 * Decodes UTF-8 through utf8proc and builds the character-wise helpers on that. `NextCodePoint`
 * does all the decoding and moves on by at least one byte, so each loop that runs until `offset`
 * reaches the end does stop. `AppendUtf8` is the way back to bytes. Splitting, joining, searching
 * and replacing compare plain bytes and decode nothing.
 */
#include "engine/core/unicode.h"

#include <utf8proc.h>

namespace cindervale::engine {
namespace {

constexpr char32_t FirstSupplementary = 0x10000;

utf8proc_int32_t Signed(char32_t codePoint) { return static_cast<utf8proc_int32_t>(codePoint); }

utf8proc_category_t CategoryOf(char32_t codePoint) { return utf8proc_category(Signed(codePoint)); }

std::size_t Utf16Units(char32_t codePoint) { return codePoint < FirstSupplementary ? 1 : 2; }

// The result may differ in length from the text: a mapped character can take more or fewer bytes,
// and a bad byte turns into the three of `ReplacementCharacter`.
std::string MapCodePoints(std::string_view text, char32_t (*map)(char32_t)) {
  std::string mapped;
  mapped.reserve(text.size());
  for (std::size_t offset = 0; offset < text.size();) AppendUtf8(mapped, map(NextCodePoint(text, offset)));
  return mapped;
}

}  // namespace

char32_t NextCodePoint(std::string_view text, std::size_t& offset) {
  utf8proc_int32_t codePoint = 0;
  const utf8proc_ssize_t length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data() + offset),
                                                   static_cast<utf8proc_ssize_t>(text.size() - offset), &codePoint);
  // A bad sequence yields a length below zero and costs one byte, so reading resumes at the very
  // next one: "\xFFa" gives U+FFFD, then 'a'.
  offset += length > 0 ? static_cast<std::size_t>(length) : 1;
  return length > 0 ? static_cast<char32_t>(codePoint) : ReplacementCharacter;
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string codePoints;
  for (std::size_t offset = 0; offset < text.size();) codePoints += NextCodePoint(text, offset);
  return codePoints;
}

void AppendUtf8(std::string& text, char32_t codePoint) {
  // Surrogates and values above 0x10FFFF have no UTF-8 form. What remains needs at most the four
  // bytes below.
  if (!utf8proc_codepoint_valid(Signed(codePoint))) codePoint = ReplacementCharacter;
  utf8proc_uint8_t bytes[4];
  text.append(bytes, bytes + utf8proc_encode_char(Signed(codePoint), bytes));
}

std::string EncodeUtf8(std::u32string_view codePoints) {
  std::string text;
  for (const char32_t codePoint : codePoints) AppendUtf8(text, codePoint);
  return text;
}

std::string_view StripByteOrderMark(std::string_view text) {
  constexpr std::string_view Mark = "\xEF\xBB\xBF";
  return text.starts_with(Mark) ? text.substr(Mark.size()) : text;
}

std::u16string ToUtf16(std::string_view text) {
  std::u16string units;
  for (const char32_t codePoint : DecodeUtf8(text)) {
    if (codePoint < FirstSupplementary) {
      units += static_cast<char16_t>(codePoint);
    } else {
      // U+1F600 less 0x10000 is 0xF600, whose upper bits are 0x3D, giving 0xD83D. The low unit
      // needs no subtraction, since 0x10000 has its last ten bits clear: 0x200 gives 0xDE00.
      units += static_cast<char16_t>(0xD800 + ((codePoint - FirstSupplementary) >> 10));
      units += static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF));
    }
  }
  return units;
}

// The size `ToUtf16` would give, without building the string.
std::size_t Utf16Length(std::string_view text) {
  std::size_t units = 0;
  for (std::size_t offset = 0; offset < text.size();) units += Utf16Units(NextCodePoint(text, offset));
  return units;
}

std::string_view CutToUtf16Length(std::string_view text, std::size_t units) {
  std::size_t used = 0;
  for (std::size_t offset = 0; offset < text.size();) {
    const std::size_t start = offset;
    used += Utf16Units(NextCodePoint(text, offset));
    // With 2 units, 'a' followed by U+1F600 uses 1, then 3, so only "a" is returned.
    if (used > units) return text.substr(0, start);
  }
  return text;
}

bool IsWhiteSpace(char32_t codePoint) {
  constexpr char32_t NextLine = 0x85;
  // Tab to carriage return and U+0085 are control characters by category, so the test below would
  // miss them.
  if ((codePoint >= U'\t' && codePoint <= U'\r') || codePoint == NextLine) return true;
  const utf8proc_category_t category = CategoryOf(codePoint);
  // Space, line and paragraph separators are neighbours in utf8proc's enum, as are the five letter
  // categories in `IsLetter`.
  return category >= UTF8PROC_CATEGORY_ZS && category <= UTF8PROC_CATEGORY_ZP;
}

bool GraphemeStarts::Begins(char32_t next) {
  // `_state` carries what one pair cannot tell: four flag letters in a row answer true, false,
  // true, false. Skipping or repeating a character would upset that. `_any` is needed because 0 is
  // itself a character.
  const bool begins = !_any || utf8proc_grapheme_break_stateful(Signed(_previous), Signed(next), &_state);
  _previous = next;
  _any = true;
  return begins;
}

bool IsLetter(char32_t codePoint) {
  const utf8proc_category_t category = CategoryOf(codePoint);
  return category >= UTF8PROC_CATEGORY_LU && category <= UTF8PROC_CATEGORY_LO;
}

bool IsDigit(char32_t codePoint) { return CategoryOf(codePoint) == UTF8PROC_CATEGORY_ND; }

bool IsControl(char32_t codePoint) { return CategoryOf(codePoint) == UTF8PROC_CATEGORY_CC; }

char32_t ToLower(char32_t codePoint) { return static_cast<char32_t>(utf8proc_tolower(Signed(codePoint))); }

char32_t ToUpper(char32_t codePoint) { return static_cast<char32_t>(utf8proc_toupper(Signed(codePoint))); }

// The parameter type of `MapCodePoints` selects the overload for single characters.
std::string ToLower(std::string_view text) { return MapCodePoints(text, ToLower); }

std::string ToUpper(std::string_view text) { return MapCodePoints(text, ToUpper); }

// Compares characters, not bytes, so texts of different byte lengths can be equal. Any two bad
// bytes match, since both read as `ReplacementCharacter`.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  std::size_t inA = 0;
  std::size_t inB = 0;
  while (inA < a.size() && inB < b.size()) {
    if (ToUpper(NextCodePoint(a, inA)) != ToUpper(NextCodePoint(b, inB))) return false;
  }
  // Both must be used up, or "ab" would equal "abc".
  return inA == a.size() && inB == b.size();
}

std::string_view TrimStart(std::string_view text) {
  for (std::size_t offset = 0; offset < text.size();) {
    const std::size_t start = offset;
    if (!IsWhiteSpace(NextCodePoint(text, offset))) return text.substr(start);
  }
  return text.substr(text.size());
}

// Decoding only runs forward, so the whole text is read and `end` stays behind the last character
// that is not white space: 3 for "a b  ".
std::string_view TrimEnd(std::string_view text) {
  std::size_t end = 0;
  for (std::size_t offset = 0; offset < text.size();) {
    if (!IsWhiteSpace(NextCodePoint(text, offset))) end = offset;
  }
  return text.substr(0, end);
}

std::string_view Trim(std::string_view text) { return TrimEnd(TrimStart(text)); }

bool IsBlank(std::string_view text) { return TrimStart(text).empty(); }

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

// The separator is a single byte, so it should be ASCII; a larger value could cut a character in
// two. "a,,b" gives "a", "" and "b", and an empty text gives one empty piece.
std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  while (true) {
    const std::size_t end = text.find(separator);
    pieces.emplace_back(text.substr(0, end));
    if (end == text.npos) return pieces;
    text.remove_prefix(end + 1);
  }
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
  std::string text;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (i > 0) text += separator;
    text += pieces[i];
  }
  return text;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  // An empty `from` would be found at 0 forever, with nothing removed.
  if (from.empty()) return std::string(text);
  std::string replaced;
  // The search goes on behind each match and never looks into what was put in: "aa" to "a" turns
  // "aaa" into "aa".
  for (std::size_t at = text.find(from); at != text.npos; at = text.find(from)) {
    replaced.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return replaced.append(text);
}

}  // namespace cindervale::engine
