#pragma once

#include <cstdint>

#include "session/layer.h"

namespace cindervale::session {

/// What `InAppReviewPolicy` needs to know of this launch and of earlier ones, which the preferences keep.
class ReviewHistory {
 public:
  static void ResetStatics() { _countedLaunch = false; }

  /// Reads the counters, and counts this launch unless it has been counted.
  void Load();
  void AddActiveTime(double seconds) { _sessionSeconds += seconds; }
  void RecordCompletedRound();
  /// If the policy allows a review, notes that one was asked for, whatever comes of it.
  bool TryBeginAttempt(bool tutorialCompleted);

 private:
  static inline bool _countedLaunch = false;

  int _sessions = 0;
  int _completedRounds = 0;
  double _sessionSeconds = 0;
  bool _attemptedThisSession = false;
  std::int64_t _lastAttempt = 0;
};

}  // namespace cindervale::session
