/*
 * Plays the leaderboard backend from a vector of players held in memory. Answer parses the body,
 * and Dispatch lets connect and sign-in through before requiring a session for the remaining
 * calls. Sign-in creates a player on first sight and issues the key that later requests must carry
 * in their Token header. Outcomes decided by the game rules travel as a code name inside a 200
 * reply, while protocol faults use the HTTP status. There is no locking here, so callers on
 * several threads must serialise their calls.
 */
#include "leaderboard/board.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "backend/shared/name_validator.h"
#include "backend/shared/vantor_leaderboard.h"
#include "engine/core/format.h"
#include "engine/core/random.h"

namespace cindervale::fixture {
namespace {

using backend::QXError;
using backend::QXErrors;
using engine::Format;
using Json = nlohmann::ordered_json;
using Rules = backend::VantorLeaderboardRules;

Reply Succeed(const Json& result) { return {.Body = Json{{"Code", {{"Name", "None"}}}, {"Result", result}}.dump()}; }

Reply Refuse(const QXError& error) { return {.Body = Json{{"Code", {{"Name", error.ToString()}}}}.dump()}; }

}  // namespace

// The id uses the size before the insertion, so the first entry on an empty board is "rival-0".
void Board::AddRival(const std::string& nickname, int stage, int round) {
  _players.push_back({Format("rival-{0}", _players.size()), nickname, Rules::Score(stage, round)});
}

// Malformed JSON, a missing field and a field of the wrong type all throw Json::exception and end
// as 400. The body is parsed before the path is looked at, so even a connect call needs valid
// JSON.
Reply Board::Answer(const Request& request) {
  try {
    return Dispatch(request, Json::parse(request.Body));
  } catch (const Json::exception&) {
    return {.Status = 400};
  }
}

Reply Board::Dispatch(const Request& request, const Json& body) {
  if (request.Target == "/user/connect") return Succeed(nullptr);
  if (request.Target == "/user/signin") return SignIn(request.Header("UserId"), body);

  Player* player = Find(request.Header("UserId"));
  // 401 means there is no session, while 409 means the key differs from the current one, as
  // happens to an older client once the same user signs in again.
  if (!player || player->SessionKey.empty()) return {.Status = 401};
  if (player->SessionKey != request.Header("Token")) return {.Status = 409};

  if (request.Target == "/user/submitvantorprogress") return Submit(*player, body);
  if (request.Target == "/user/getvantorleaderboard") return ListRanks(*player, body);
  if (request.Target == "/user/changevantornickname") return Rename(*player, body);
  return {.Status = 404};
}

// The pointer goes into `_players`, so adding a player may invalidate it.
Board::Player* Board::Find(const std::string& userId) {
  const auto found = std::ranges::find(_players, userId, &Player::UserId);
  return found == _players.end() ? nullptr : &*found;
}

Reply Board::SignIn(const std::string& userId, const Json& body) {
  if (userId.empty() || body.at("token").get<std::string>().empty()) return {.Status = 401};
  Player* player = Find(userId);
  // The number is taken before the insertion: after 45 rivals the first newcomer gets 46.
  if (!player) player = &_players.emplace_back(Player{userId, Format("Cat{0:D4}", _players.size() + 1)});
  player->SessionKey = engine::Random::GuidDigits();
  return Succeed(
      {{"Key", player->SessionKey}, {"Nickname", player->Nickname}, {"GuildId", nullptr}, {"UpdateCount", 0}});
}

Reply Board::Submit(Player& player, const Json& body) {
  const int stage = body.at("Stage");
  const int round = body.at("Round");
  if (!Rules::IsValid(stage, round)) return Refuse(QXErrors::Unknown);
  // A worse run leaves the best score alone, and the reply carries the stored best rather than the
  // score just submitted.
  player.BestScore = std::max(player.BestScore, Rules::Score(stage, round));
  return Succeed({{"UserId", player.UserId}, {"Nickname", player.Nickname}, {"BestScore", player.BestScore}});
}

Reply Board::ListRanks(const Player& player, const Json& body) const {
  std::vector<Player> ranked = _players;
  // Players without a score are not ranked, so a caller who has none is not found below and `own`
  // becomes `count`.
  std::erase_if(ranked, [](const Player& other) { return other.BestScore == 0; });
  // A stable sort keeps tied players in the order they joined; they still get different ranks.
  std::ranges::stable_sort(ranked, std::greater(), &Player::BestScore);

  const int count = static_cast<int>(ranked.size());
  const int own = static_cast<int>(std::ranges::find(ranked, player.UserId, &Player::UserId) - ranked.begin());
  // Supposing a page of 10 and 46 ranked players, index 20 starts at 15 and shows ranks 16 to 25.
  // An unranked caller has index 46, and 41 is clamped to 36, the last full page. The inner max
  // keeps the upper bound from falling below 0, which std::clamp requires.
  const int centred = std::clamp(own - Rules::PageSize / 2, 0, std::max(count - Rules::PageSize, 0));
  const int first = body.at("AroundMe").get<bool>() ? centred : 0;

  Json rows = Json::array();
  for (int i = first; i < std::min(first + Rules::PageSize, count); ++i) {
    rows.push_back(
        {{"Rank", i + 1}, {"Id", ranked[i].UserId}, {"Name", ranked[i].Nickname}, {"Score", ranked[i].BestScore}});
  }
  return Succeed({{"Ranks", rows}});
}

Reply Board::Rename(Player& player, const Json& body) const {
  const std::string nickname = body.at("Nickname");
  const QXError fault = backend::NameValidator::ValidateNickname(nickname);
  if (fault != QXErrors::None) return Refuse(fault);
  const auto holder = std::ranges::find(_players, nickname, &Player::Nickname);
  // Compares addresses so that players may keep their own name; `player` must therefore be the
  // element in `_players`, not a copy.
  if (holder != _players.end() && &*holder != &player) return Refuse(QXErrors::NicknameDuplicate);
  player.Nickname = nickname;
  return Succeed(nickname);
}

}  // namespace cindervale::fixture
