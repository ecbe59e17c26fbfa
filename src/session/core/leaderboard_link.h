#pragma once

#include <memory>
#include <string>

#include "engine/core/task.h"
#include "ports/online_leaderboard_service.h"
#include "session/layer.h"

namespace cindervale::session {

struct SessionState;

/// Keeps the online ranking in step with the record, and the record's nickname with the server's.
class LeaderboardLink {
 public:
  static constexpr double SyncIntervalSeconds = 30;

  explicit LeaderboardLink(SessionState& state) : _state(state) {}

  void InitializeLeaderboard();
  /// Saves and syncs when it is time to. Only what has reached the file is ever submitted.
  void TickLeaderboard();
  Task<bool> ChangeNicknameAsync(std::string nickname);

  /// Null until it is initialised.
  OnlineLeaderboardService* Service() const { return _service.get(); }

 private:
  void OnLeaderboardChanged();

  SessionState& _state;
  std::unique_ptr<OnlineLeaderboardService> _service;
  double _nextLeaderboardSync = 0;
  bool _leaderboardSyncPending = false;
};

}  // namespace cindervale::session
