/*
 * Holds plain data that crosses the wire in both directions. `ReadWire` and `ToWire` walk the same
 * `Describe` list, and nested records and lists are walked in turn. The quoted names are the JSON
 * keys, so renaming a C++ field changes nothing on the wire, while a field without a `visit` line
 * is neither read nor written. When a reply lacks a member, the default given at the field stands.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "backend/layer.h"
#include "engine/core/date_time.h"

// The records exchanged with the server. `Describe` gives each one its JSON form (see wire.h).
namespace cindervale::backend {

struct UserData {
  int Gold = 0;
  int Mmr = 0;
  std::string Region{};
  Instant RefreshTime{};

  // `self` is deduced as const when writing and as mutable when reading, which lets one list serve
  // both. A non-deduced parameter type would break one of the two directions.
  static void Describe(auto& self, auto visit) {
    visit("Gold", self.Gold);
    visit("Mmr", self.Mmr);
    visit("Region", self.Region);
    visit("RefreshTime", self.RefreshTime);
  }
};

struct GuildData {
  int Point = 0;

  static void Describe(auto& self, auto visit) { visit("Point", self.Point); }
};

/// A member of a guild, or an applicant to it.
struct GuildMember {
  // A null id or nickname arrives as an empty text, so the two cases cannot be told apart after
  // reading.
  std::string UserId{};
  std::string Nickname{};
  int Grade = 0;
  Instant JoinedTime{};
  Instant LastLoginTime{};

  static void Describe(auto& self, auto visit) {
    visit("UserId", self.UserId);
    visit("Nickname", self.Nickname);
    visit("Grade", self.Grade);
    visit("JoinedTime", self.JoinedTime);
    visit("LastLoginTime", self.LastLoginTime);
  }
};

struct GuildInfo {
  std::string GuildId{};
  std::string GuildName{};
  /// Join requests need no approval.
  bool AutoJoin = false;
  Instant CreatedTime{};
  /// None only when the server sent an explicit null.
  std::optional<GuildData> Data = GuildData{};
  // Empty both when the server sent an empty list and when it sent null or left the member out.
  std::vector<GuildMember> Members{};

  static void Describe(auto& self, auto visit) {
    visit("GuildId", self.GuildId);
    visit("GuildName", self.GuildName);
    visit("AutoJoin", self.AutoJoin);
    visit("CreatedTime", self.CreatedTime);
    // An object without "Point" still yields a `GuildData`, with `Point` at 0; null resets the
    // optional, and an empty optional is written as null.
    visit("Data", self.Data);
    visit("Members", self.Members);
  }
};

// Shared by `LeaderboardReward` and `Mail`, so a change to its keys alters the JSON form of both.
struct Item {
  std::string Id{};
  int Count = 0;

  static void Describe(auto& self, auto visit) {
    visit("Id", self.Id);
    visit("Count", self.Count);
  }
};

struct LeaderboardRank {
  int Rank = 0;
  /// The ranked user's id and nickname.
  std::string Id{};
  std::string Name{};
  // The field's type picks the `ReadWire` overload: as an `int`, a score above 2,147,483,647 would
  // be a `FormatError`.
  std::int64_t Score = 0;
  // Read as text only; a JSON object placed here directly is a `FormatError`.
  std::string ExtraData{};

  static void Describe(auto& self, auto visit) {
    visit("Rank", self.Rank);
    visit("Id", self.Id);
    visit("Name", self.Name);
    visit("Score", self.Score);
    visit("ExtraData", self.ExtraData);
  }
};

struct LeaderboardReward {
  int StartRank = 0;
  int EndRank = 0;
  std::vector<Item> Items{};

  static void Describe(auto& self, auto visit) {
    visit("StartRank", self.StartRank);
    visit("EndRank", self.EndRank);
    visit("Items", self.Items);
  }
};

struct LeaderboardResult {
  std::vector<LeaderboardRank> Ranks{};
  Instant EndTime{};
  // Read independently of `EndTime`; nothing here keeps the two in step.
  std::int64_t RemainingSeconds = 0;
  int SeasonHours = 0;
  std::vector<LeaderboardReward> Rewards{};

  static void Describe(auto& self, auto visit) {
    visit("Ranks", self.Ranks);
    visit("EndTime", self.EndTime);
    visit("RemainingSeconds", self.RemainingSeconds);
    visit("SeasonHours", self.SeasonHours);
    visit("Rewards", self.Rewards);
  }
};

struct Mail {
  std::string Id{};
  std::string Title{};
  Instant CreatedTime{};
  // Not an optional: a missing time stays at the default `Instant`, while an explicit null is a
  // `FormatError` that fails the whole reply. The same goes for the other times.
  Instant ReadTime{};
  Instant SendTime{};
  Instant ExpireTime{};
  std::vector<Item> Items{};

  static void Describe(auto& self, auto visit) {
    visit("Id", self.Id);
    visit("Title", self.Title);
    visit("CreatedTime", self.CreatedTime);
    visit("ReadTime", self.ReadTime);
    visit("SendTime", self.SendTime);
    visit("ExpireTime", self.ExpireTime);
    visit("Items", self.Items);
  }
};

struct NoticeContent {
  std::string Language{};
  std::string Content{};

  static void Describe(auto& self, auto visit) {
    visit("Language", self.Language);
    visit("Content", self.Content);
  }
};

struct Notice {
  std::string Id{};
  // A list, not a map, so its order is the server's and nothing here rules out two entries for one
  // language.
  std::vector<NoticeContent> Contents{};
  Instant SendTime{};
  Instant ExpireTime{};

  static void Describe(auto& self, auto visit) {
    visit("Id", self.Id);
    visit("Contents", self.Contents);
    visit("SendTime", self.SendTime);
    visit("ExpireTime", self.ExpireTime);
  }
};

struct QXSignInResult {
  /// The session token. It must never reach a log.
  std::string Key{};
  std::string Nickname{};
  std::string GuildId{};
  int UpdateCount = 0;

  static void Describe(auto& self, auto visit) {
    // Part of the JSON form, so text made from this record with `ToWire` contains the token and
    // must stay out of logs too.
    visit("Key", self.Key);
    visit("Nickname", self.Nickname);
    visit("GuildId", self.GuildId);
    visit("UpdateCount", self.UpdateCount);
  }
};

}  // namespace cindervale::backend
