/*
 * Translates each message and raises it as a toast event; the other methods add a sound or a false
 * result to `Show`.
 */
#include "session/core/toaster.h"

#include "content/lan.h"
#include "world/audio/game_audio.h"

namespace cindervale::session {

void Toaster::Show(std::string_view message, Color color) const {
  _events.ToastRequested.Raise(Lan::Get(message), color);
}

void Toaster::ShowQuietly(std::string_view message, Color color) const {
  // Asked for before the toast is raised, so that the cue dropped is this toast's own.
  GameAudio::SuppressNextToastCue();
  Show(message, color);
}

void Toaster::Announce(Sfx sound, std::string_view message, Color color) const {
  GameAudio::Play(sound);
  ShowQuietly(message, color);
}

bool Toaster::Refuse(std::string_view message) const {
  Show(message, ToastColor::Notice);
  return false;
}

bool Toaster::Fail(std::string_view message) const {
  Show(message, ToastColor::Failure);
  return false;
}

}  // namespace cindervale::session
