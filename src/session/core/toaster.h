#pragma once

#include <string_view>

#include "session/core/session_events.h"
#include "world/audio/sound_ids.h"

namespace cindervale::session {

/// A toast's colour says what kind of news it is, and the screen picks its sound by it.
namespace ToastColor {
inline constexpr Color Failure = Color::Hex(0xFB7185);
inline constexpr Color Notice = Color::Hex(0xFBBF24);
inline constexpr Color Success = Color::Hex(0x72E466);
inline constexpr Color Reward = Color::Hex(0x67E8F9);
inline constexpr Color Information = Color::Hex(0x72CDD7);
inline constexpr Color Rare = Color::Hex(0xC084FC);
inline constexpr Color Season = Color::Hex(0xC967D8);
inline constexpr Color Round = Color::Hex(0x54331F);
}  // namespace ToastColor

/// Sends the screen short messages. A message is Korean or a key, and is translated here.
class Toaster {
 public:
  explicit Toaster(SessionEvents& events) : _events(events) {}

  void Show(std::string_view message, Color color) const;
  /// Without the sound that goes with the colour.
  void ShowQuietly(std::string_view message, Color color) const;
  /// With this sound in place of the colour's.
  void Announce(Sfx sound, std::string_view message, Color color) const;

  /// These two answer false, for a command to return. One says "not now", the other "not enough" or "it went wrong".
  bool Refuse(std::string_view message) const;
  bool Fail(std::string_view message) const;

 private:
  SessionEvents& _events;
};

}  // namespace cindervale::session
