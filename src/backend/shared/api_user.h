/*
 * Defines what the server can do to one user. `IApiUser` names the test calls, `ApiUser`
 * implements them and adds hooks and permission checks for events such as sign-in, and
 * `ApiFactory` builds one from its data and services. An `ApiUser` owns none of these: it works on
 * the caller's objects through references.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "backend/shared/api_services.h"

namespace cindervale::backend {

/// The server's side of the developers' test calls.
class IApiUser {
 public:
  virtual ~IApiUser() = default;
  virtual void AddGold(int add) = 0;
  virtual void RemoveGold(int remove) = 0;
  virtual void SetGold(int set) = 0;
  virtual void RandomGold() = 0;
  virtual void UserLeaderboardTest() = 0;
  virtual void GuildLeaderboardTest() = 0;
};

/// The server's view of one user. The data and the services must outlive it.
class ApiUser final : public IApiUser {
 public:
  // Both leaderboards have the same type, so swapping them still compiles; the user's comes first.
  ApiUser(UserData& data, ILeaderboardService& userLeaderboard, ILeaderboardService& guildLeaderboard,
          IGuildService& guild, IMailService& mail, IErrorService& error);

  // These hooks have empty bodies: the events change nothing in the user's data.
  void OnCreateUser() {}
  void OnSignIn() {}
  void OnCreateGuild() {}
  void OnRefreshDay() {}
  void OnChangeNickname(const std::string&) {}
  bool CanCreateGuild() const { return true; }
  // Accepts every name. Length, characters and banned words are the business of `NameValidator`.
  QXError CanChangeNickname(const std::string&) const { return QXErrors::None; }
  // Only describes the items and leaves `User` alone: "gem" and 3 give a list with the one entry
  // {"gem", 3}.
  std::vector<Item> AddItem(const std::string& id, int count) { return {{id, count}}; }

  void AddGold(int add) override;
  /// Gold may go below zero.
  void RemoveGold(int remove) override;
  void SetGold(int set) override;
  void RandomGold() override;
  void UserLeaderboardTest() override;
  void GuildLeaderboardTest() override;

  // Writes go straight to the caller's data. Being references, these members also rule out
  // assigning one `ApiUser` to another.
  UserData& User;
  ILeaderboardService& UserLeaderboard;
  ILeaderboardService& GuildLeaderboard;
  IGuildService& Guild;
  IMailService& Mail;
  IErrorService& Error;
};

// Takes its arguments in the constructor's order and gives the caller sole ownership of the user.
struct ApiFactory {
  static std::unique_ptr<ApiUser> CreateUser(UserData& data, ILeaderboardService& userLeaderboard,
                                             ILeaderboardService& guildLeaderboard, IGuildService& guild,
                                             IMailService& mail, IErrorService& error) {
    return std::make_unique<ApiUser>(data, userLeaderboard, guildLeaderboard, guild, mail, error);
  }
};

}  // namespace cindervale::backend
