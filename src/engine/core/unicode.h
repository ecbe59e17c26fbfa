#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Text is UTF-8. Every function survives bad bytes: each one reads as one `ReplacementCharacter`.
// A returned view points into the argument.
namespace cindervale::engine {

inline constexpr char32_t ReplacementCharacter = 0xFFFD;

/// Reads the character at `offset`, which must be inside the text, and moves `offset` past it.
char32_t NextCodePoint(std::string_view text, std::size_t& offset);
std::u32string DecodeUtf8(std::string_view text);
void AppendUtf8(std::string& text, char32_t codePoint);
std::string EncodeUtf8(std::u32string_view codePoints);
std::string_view StripByteOrderMark(std::string_view text);

std::u16string ToUtf16(std::string_view text);
std::size_t Utf16Length(std::string_view text);
/// The longest prefix of at most `units` UTF-16 units that splits no character.
std::string_view CutToUtf16Length(std::string_view text, std::size_t units);

bool IsWhiteSpace(char32_t codePoint);
bool IsLetter(char32_t codePoint);
/// A decimal digit of any script.
bool IsDigit(char32_t codePoint);
bool IsControl(char32_t codePoint);
constexpr bool IsAsciiDigit(char32_t codePoint) { return codePoint >= U'0' && codePoint <= U'9'; }
constexpr bool IsHangulSyllable(char32_t codePoint) { return codePoint >= 0xAC00 && codePoint <= 0xD7A3; }

/// Tells where each of what reads as one character begins: a letter with its marks, a flag, emoji joined into one, a
/// Hangul syllable spelt in jamo. Fed a text's characters in order, one at a time.
class GraphemeStarts {
 public:
  /// Whether `next`, the character after all those given so far, begins a new one. The first always does.
  bool Begins(char32_t next);

 private:
  char32_t _previous = 0;
  bool _any = false;
  std::int32_t _state = 0;
};

/// One-to-one case mapping, the same in every locale.
char32_t ToLower(char32_t codePoint);
char32_t ToUpper(char32_t codePoint);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

std::string_view Trim(std::string_view text);
std::string_view TrimStart(std::string_view text);
std::string_view TrimEnd(std::string_view text);
/// Empty or only white space.
bool IsBlank(std::string_view text);

bool Contains(std::string_view text, std::string_view part);
/// Keeps empty pieces, so there is always one more piece than separators.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(std::span<const std::string> pieces, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

}  // namespace cindervale::engine
