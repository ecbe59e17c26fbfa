#pragma once

#include <string_view>

#include "content/shared/player_progress.h"
#include "session/layer.h"

namespace cindervale::session {

class MainRounds;
struct Combat;
struct SessionState;

/// The commands of the options popup.
class Options {
 public:
  Options(SessionState& state, Combat& combat, MainRounds& rounds) : _state(state), _combat(combat), _rounds(rounds) {}

  void ToggleBgm();
  void ToggleSfx();
  void RestoreDefaultSettings();
  bool ReloadProgress();

  /// Starts over on a record that was just replaced as a whole: its sound, its guns, its round.
  void ResumeFromRecord();

 private:
  void Toggle(bool PlayerProgress::*setting, std::string_view failureMessage);

  SessionState& _state;
  Combat& _combat;
  MainRounds& _rounds;
};

}  // namespace cindervale::session
