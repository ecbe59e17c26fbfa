#pragma once

#include <string_view>

#include "engine/scene/routine.h"
#include "session/layer.h"
#include "world/audio/sound_ids.h"

namespace cindervale::session {

class MainRounds;
class StageTransition;
struct SessionState;

/// The two ways out of a round, and the advance of the saved stage and round after a win.
class RoundEnding {
 public:
  RoundEnding(SessionState& state, MainRounds& rounds, StageTransition& transition)
      : _state(state), _rounds(rounds), _transition(transition) {}

  /// Ends a running round whose clock has run out.
  void ResolveRoundTimeout();
  /// For the round's last kill.
  Routine CompleteRound();
  /// Tells of the loss, then starts the main round over: nothing saved is lost. A side mode adds its own last word.
  Routine RestartAfterTimeout(Sfx sound = Sfx::Defeat, std::string_view lastWord = {});

 private:
  void AdvanceMainRound();
  void CompleteMainRoundAdvance(bool wasCovered);

  SessionState& _state;
  MainRounds& _rounds;
  StageTransition& _transition;
};

}  // namespace cindervale::session
