#pragma once

#include "content/shared/enums.h"
#include "session/layer.h"

namespace cindervale::session {

/// The camera's height above the walkable ground.
inline constexpr double PlayerHeight = 2.15;
/// Where the player is taken to stand while no camera is bound.
inline constexpr double InitialPlayerDepth = -7.4;

/// How the fight stands, in whichever mode.
struct RoundState {
  RunMode Mode = RunMode::Main;
  /// A wave is on the field and has been neither beaten nor lost.
  bool RoundSpawned = false;
  /// Everything waits: between rounds or modes, or behind the stage cover.
  bool Transitioning = false;
  /// The player is walking.
  bool IsAdvancing = false;
  /// The player has reached this wave at least once.
  bool WaveEngaged = false;

  int Kills = 0;
  int TotalEnemies = 0;
  int ChallengeTargetCount = 0;
  /// The level of the running challenge, as it stood when the challenge began.
  int ChallengeLevel = 0;
  /// Seconds left. Below 0 in the frame in which time runs out.
  double Time = 0;
  double Duration = 0;

  bool IsRunning() const { return RoundSpawned && !Transitioning; }

  /// Sets the count and the clock for a new wave, and lets it run.
  void Open(int enemyCount, double seconds) {
    Kills = 0;
    TotalEnemies = enemyCount;
    Time = Duration = seconds;
    RoundSpawned = true;
    Transitioning = false;
  }

  void Close() {
    RoundSpawned = false;
    Transitioning = true;
  }
};

}  // namespace cindervale::session
