/*
 * Decides whether a nickname or guild name is acceptable and says which rule it breaks. The format
 * is checked first and banned words second, so a malformed name gives the "invalid" error even if
 * it also contains a banned word. The word check uses whichever filter is loaded at that moment.
 */
#include "backend/shared/name_validator.h"

#include <algorithm>

#include "backend/shared/banned_word_filter.h"
#include "engine/core/unicode.h"

namespace cindervale::backend {
namespace {

bool IsNameCharacter(char32_t c) {
  return IsHangulSyllable(c) || IsAsciiDigit(c) || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
}

}  // namespace

QXError NameValidator::ValidateNickname(std::string_view nickname) {
  if (!HasValidFormat(nickname, NicknameMinLength, NicknameMaxLength, false)) return QXErrors::NicknameInvalid;
  return BannedWordFilter::Instance()->Contains(nickname) ? QXErrors::NicknameForbidden : QXErrors::None;
}

bool NameValidator::HasNicknameLength(std::string_view nickname) {
  return HasLength(nickname, NicknameMinLength, NicknameMaxLength);
}

// Unlike nicknames, guild names may have single spaces between words.
QXError NameValidator::ValidateGuildName(std::string_view guildName) {
  if (!HasValidFormat(guildName, GuildNameMinLength, GuildNameMaxLength, true)) return QXErrors::GuildNameInvalid;
  return BannedWordFilter::Instance()->Contains(guildName) ? QXErrors::GuildNameForbidden : QXErrors::None;
}

bool NameValidator::HasLength(std::string_view name, int min, int max) {
  // Counts UTF-16 units, not bytes: a Hangul syllable counts as 1 although it takes three bytes in
  // UTF-8, and an emoji outside the basic plane counts as 2.
  const std::size_t units = Utf16Length(name);
  return units >= static_cast<std::size_t>(min) && units <= static_cast<std::size_t>(max);
}

bool NameValidator::HasValidFormat(std::string_view name, int min, int max, bool allowSpace) {
  if (!HasLength(name, min, max)) return false;
  const std::u16string units = ToUtf16(name);
  // Matters where spaces are allowed: "Red Fox" passes, while " Red" and a doubled space inside
  // the name fail.
  if (name.starts_with(' ') || name.ends_with(' ') || Contains(name, "  ")) return false;
  // Characters outside the basic plane arrive as two surrogate halves, and neither half is a
  // permitted character.
  return std::ranges::all_of(units,
                             [&](char32_t unit) { return IsNameCharacter(unit) || (allowSpace && unit == U' '); });
}

}  // namespace cindervale::backend
