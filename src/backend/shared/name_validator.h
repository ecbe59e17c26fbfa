#pragma once

#include <string_view>

#include "backend/shared/qx_error.h"

namespace cindervale::backend {

/// Names are Hangul syllables, ASCII letters and digits, without a banned word. Guild names may also have single spaces
/// between words. Nothing is trimmed here.
class NameValidator {
 public:
  static constexpr int NicknameMinLength = 2;
  static constexpr int NicknameMaxLength = 10;
  static constexpr int GuildNameMinLength = 2;
  static constexpr int GuildNameMaxLength = 12;

  /// None, NicknameInvalid or NicknameForbidden.
  static QXError ValidateNickname(std::string_view nickname);
  /// Whether the nickname is of a length that the rules allow, whatever its characters.
  static bool HasNicknameLength(std::string_view nickname);
  /// None, GuildNameInvalid or GuildNameForbidden.
  static QXError ValidateGuildName(std::string_view guildName);

 private:
  static bool HasLength(std::string_view name, int min, int max);
  static bool HasValidFormat(std::string_view name, int min, int max, bool allowSpace);
};

}  // namespace cindervale::backend
