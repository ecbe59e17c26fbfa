#pragma once

#include <functional>

#include "engine/core/handle.h"
#include "playtest/layer.h"

namespace cindervale::session {
class CindervaleGame;
}

namespace cindervale::playtest {

/// Plays as an attentive player would, through the session's commands: it takes its gifts, buys upgrades, tries
/// the challenge when it has grown, watches the ads on offer, draws, merges and equips, and is reborn when stuck.
class Autoplayer {
 public:
  /// Hears "stage" with each new best stage and "rebirth" with the count so far, at that many seconds of play.
  using Reporter = std::function<void(const char* milestone, int value, int seconds)>;

  Autoplayer(CindervaleGame& game, Reporter report);

  /// Once a frame.
  void Tick(double seconds);

 private:
  /// How the last challenge went.
  struct Attempt {
    int level = 0;
    double strength = 0;
    double secondsFought = 0;
    double secondsLeft = 0;
    double shareKilled = 0;
  };

  void WatchProgress();
  void WatchChallenge(double seconds);
  /// A guess, from how near the last attempt came or how much time it had to spare.
  double StrengthForNextChallenge() const;
  void TakeGifts();
  void BuyUpgrades();
  void ManageWeapons();
  bool TryChallenge();
  bool TryRebirth();
  bool IsStuck() const;

  Handle<CindervaleGame> _game;
  Reporter _report;
  double _seconds = 0;
  double _nextDecision = 0;

  int _bestStage = 0;
  int _completedRounds = 0;
  double _lastAdvance = 0;

  Attempt _attempt;
  double _lastChallenge = 0;
  int _bonusAskedAtLevel = 0;

  int _rebirths = 0;
  int _lastRebirthStage = 0;
  bool _rebirthAdTried = false;
  /// The stage from which a rebirth was asked for; 0 while none is.
  int _rebirthFromStage = 0;
};

}  // namespace cindervale::playtest
