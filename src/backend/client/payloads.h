/*
 * Defines the request bodies as plain structs that list their own fields through a static
 * `Describe`. A visitor receives each wire name together with its member, so one generic routine
 * can handle all of these types. Since `self` is deduced, the same function serves const and
 * mutable payloads. A new member must be added to `Describe` as well, or visitors will not see it.
 */
#pragma once

#include <optional>
#include <string>

// Request bodies. Their members are spelled as they are on the wire.
namespace cindervale::backend {

struct SignInPayload {
  std::string token;
  std::string device;
  std::string language;
  std::string version;
  bool isEditor = false;
  static void Describe(auto& self, auto visit) {
    visit("token", self.token);
    visit("device", self.device);
    visit("language", self.language);
    visit("version", self.version);
    visit("isEditor", self.isEditor);
  }
};

struct ChangeNicknamePayload {
  std::string nickname;
  static void Describe(auto& self, auto visit) { visit("nickname", self.nickname); }
};

// The gold bodies differ in their key: adding 50 is visited as "add" with 50, removing 50 as
// "remove" with 50.
struct AddGoldPayload {
  int add = 0;
  static void Describe(auto& self, auto visit) { visit("add", self.add); }
};

struct RemoveGoldPayload {
  int remove = 0;
  static void Describe(auto& self, auto visit) { visit("remove", self.remove); }
};

struct SetGoldPayload {
  int set = 0;
  static void Describe(auto& self, auto visit) { visit("set", self.set); }
};

struct CreateGuildPayload {
  // Not checked here; `QX::CreateGuild` trims and validates the name first.
  std::string guildName;
  static void Describe(auto& self, auto visit) { visit("guildName", self.guildName); }
};

struct RequestJoinGuildPayload {
  std::string guildId;
  static void Describe(auto& self, auto visit) { visit("guildId", self.guildId); }
};

struct HandleGuildRequestPayload {
  std::string userId;
  // False by default, so a body with only the user filled in does not admit anyone.
  bool accept = false;
  static void Describe(auto& self, auto visit) {
    visit("userId", self.userId);
    visit("accept", self.accept);
  }
};

struct KickGuildMemberPayload {
  std::string userId;
  static void Describe(auto& self, auto visit) { visit("userId", self.userId); }
};

struct GetGuildListPayload {
  // Optional, so that "not given" stays distinct from an empty text.
  std::optional<std::string> cursor;
  std::optional<std::string> direction;
  static void Describe(auto& self, auto visit) {
    visit("cursor", self.cursor);
    visit("direction", self.direction);
  }
};

// Either, both or neither may be set; the struct itself enforces no choice.
struct SearchGuildPayload {
  std::optional<std::string> guildId;
  std::optional<std::string> guildName;
  static void Describe(auto& self, auto visit) {
    visit("guildId", self.guildId);
    visit("guildName", self.guildName);
  }
};

struct GetRanksPayload {
  std::string leaderboardId;
  static void Describe(auto& self, auto visit) { visit("leaderboardId", self.leaderboardId); }
};

struct ReadMailPayload {
  std::string mailId;
  static void Describe(auto& self, auto visit) { visit("mailId", self.mailId); }
};

}  // namespace cindervale::backend
