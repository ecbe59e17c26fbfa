/*
 * Carries out the test operations on one user's gold, leaderboard score and guild points. Gold
 * changes act directly on the `UserData` passed in, while scores and guild points go through the
 * injected services.
 */
#include "backend/shared/api_user.h"

#include "backend/shared/logger.h"
#include "backend/shared/random.h"
#include "engine/core/format.h"
#include "engine/core/saturate.h"

namespace cindervale::backend {
namespace {

constexpr char UserTestLeaderboardId[] = "Tq4mZ8cVw2LhN6xRb0Ke";
constexpr char GuildTestLeaderboardId[] = "Hs7dY1pGu9FjC3nWa5Mo";
constexpr int RandomGoldLimit = 1000;
constexpr int GuildTestPoints = 200;

}  // namespace

ApiUser::ApiUser(UserData& data, ILeaderboardService& userLeaderboard, ILeaderboardService& guildLeaderboard,
                 IGuildService& guild, IMailService& mail, IErrorService& error)
    : User(data),
      UserLeaderboard(userLeaderboard),
      GuildLeaderboard(guildLeaderboard),
      Guild(guild),
      Mail(mail),
      Error(error) {}

void ApiUser::AddGold(int add) {
  // Logged before the change, so the line shows both operands: 50 gold plus 20 reads "AddGold
  // 50+20".
  Logger::Log(Format("AddGold {0}+{1}", User.Gold, add));
  // Stops at the limit of the type, where plain signed addition would overflow, which is undefined
  // behaviour.
  User.Gold = SaturatingAdd(User.Gold, add);
}

void ApiUser::RemoveGold(int remove) {
  Logger::Log(Format("RemoveGold {0}-{1}", User.Gold, remove));
  User.Gold = SaturatingSubtract(User.Gold, remove);
}

void ApiUser::SetGold(int set) {
  Logger::Log(Format("SetGold {0}->{1}", User.Gold, set));
  User.Gold = set;
}

// Goes through `SetGold`, so the drawn amount is logged as well.
void ApiUser::RandomGold() { SetGold(Random::Range(0, RandomGoldLimit)); }

void ApiUser::UserLeaderboardTest() { UserLeaderboard.UpdateScore(UserTestLeaderboardId, User.Gold, ""); }

// The leaderboard gets the same 200 each time, while the guild's own points add up: 0, 200, 400.
void ApiUser::GuildLeaderboardTest() {
  GuildLeaderboard.UpdateScore(GuildTestLeaderboardId, GuildTestPoints, "");
  Guild.UpdateData([](GuildData& guild) { guild.Point = SaturatingAdd(guild.Point, GuildTestPoints); });
}

}  // namespace cindervale::backend
