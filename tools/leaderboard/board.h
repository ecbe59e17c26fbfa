#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "leaderboard/exchange.h"

namespace cindervale::fixture {

/// Answers the five leaderboard calls from memory. It believes any user id, so it is for loopback only.
class Board {
 public:
  void AddRival(const std::string& nickname, int stage, int round);
  Reply Answer(const Request& request);

 private:
  using Json = nlohmann::ordered_json;

  struct Player {
    std::string UserId;
    std::string Nickname;
    std::int64_t BestScore = 0;
    std::string SessionKey{};
  };

  Reply Dispatch(const Request& request, const Json& body);
  Player* Find(const std::string& userId);
  Reply SignIn(const std::string& userId, const Json& body);
  static Reply Submit(Player& player, const Json& body);
  Reply ListRanks(const Player& player, const Json& body) const;
  Reply Rename(Player& player, const Json& body) const;

  std::vector<Player> _players;
};

}  // namespace cindervale::fixture
