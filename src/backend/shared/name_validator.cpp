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

QXError NameValidator::ValidateGuildName(std::string_view guildName) {
  if (!HasValidFormat(guildName, GuildNameMinLength, GuildNameMaxLength, true)) return QXErrors::GuildNameInvalid;
  return BannedWordFilter::Instance()->Contains(guildName) ? QXErrors::GuildNameForbidden : QXErrors::None;
}

bool NameValidator::HasValidFormat(std::string_view name, int min, int max, bool allowSpace) {
  const std::u16string units = ToUtf16(name);
  if (std::ssize(units) < min || std::ssize(units) > max) return false;
  if (name.starts_with(' ') || name.ends_with(' ') || Contains(name, "  ")) return false;
  return std::ranges::all_of(units,
                             [&](char32_t unit) { return IsNameCharacter(unit) || (allowSpace && unit == U' '); });
}

}  // namespace cindervale::backend
