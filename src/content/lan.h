#pragma once

#include <string>
#include <string_view>

#include "content/shared/enums.h"
#include "engine/core/event.h"
#include "engine/core/format.h"

namespace cindervale::content {

/// Turns a dotted key or a Korean source text into the player's language, by the table "Localization/language".
/// Korean that was composed at run time is recognised too: a row such as "{0}단계 생선" matches "3단계 생선", and what
/// a placeholder captured is translated in its turn. A text that matches nothing comes back as it is.
///
/// Results are cached, so it may be called for every text on every refresh. A bad table throws from the first lookup.
class Lan {
 public:
  static inline Event<> LanguageChanged;

  static std::string Get(std::string_view keyOrKorean) { return GetForLanguage(keyOrKorean, CurrentLanguage()); }
  static std::string GetForLanguage(std::string_view keyOrKorean, GameLanguage language);
  /// Translates, then fills the holes. The arguments are not translated.
  template <class... Args>
  static std::string Format(std::string_view keyOrKorean, const Args&... args) {
    return engine::Format(Get(keyOrKorean), args...);
  }
  /// Whether a row has exactly this key or Korean text.
  static bool HasKey(std::string_view keyOrKorean);
  static bool ContainsKorean(std::string_view text);

  /// The player's choice, or else Korean on a Korean device and English on any other.
  static GameLanguage CurrentLanguage();
  static void SetLanguage(GameLanguage language, bool persist);
  static void ToggleLanguage();

  /// Forgets the table, the language and the subscribers.
  static void ResetRuntimeState();
};

}  // namespace cindervale::content
