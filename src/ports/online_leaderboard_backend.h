#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/task.h"

namespace cindervale::session {

struct OnlineProfile {
  std::string UserId;
  /// The server's name for the player, which the game adopts and saves. Empty when there is none, or none of a length
  /// that the nickname rules allow.
  std::string Nickname;
};

struct RankingEntry {
  int Rank = 0;
  std::string Nickname;
  int Stage = 0;
  int Round = 0;
  bool IsPlayer = false;
};

/// A leaderboard failure with an error key, such as "SignInFail". The key is also its message.
class OnlineLeaderboardException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  std::string Code() const { return what(); }
};

/// The way to the ranking server. Any operation may fail with an `OnlineLeaderboardException` or with anything else.
class IOnlineLeaderboardBackend {
 public:
  virtual ~IOnlineLeaderboardBackend() = default;

  virtual engine::Task<OnlineProfile> SignInAsync() = 0;
  virtual engine::Task<OnlineProfile> SubmitAsync(int stage, int round) = 0;
  /// The rows around the player, or the top of the list.
  virtual engine::Task<std::vector<RankingEntry>> GetRanksAsync(bool aroundMe) = 0;
  virtual engine::Task<> ChangeNicknameAsync(std::string nickname) = 0;
};

}  // namespace cindervale::session
