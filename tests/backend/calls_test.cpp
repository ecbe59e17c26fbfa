/*
 * Covers what each client call sends and how the client's state follows the replies: the guild,
 * the chosen server, the tables and the banned words. Tests script a reply for a path, await the
 * call and then inspect the last request or the state kept by QX and Tables. A scripted reply has
 * to be in place before its call.
 */
#include <nlohmann/json.hpp>

#include "backend/backend_fixture.h"
#include "backend/tables/tables.h"
#include "engine/core/errors.h"

namespace cindervale::backend {
namespace {

using testing::ElementsAre;

// Replies are scripted under this bare path, though the request's target also carries the project
// id as a query.
constexpr char BootstrapPath[] = "/Project/Bootstrap";

using Calls = BackendTest;

TEST_F(Calls, EachHasItsPathAndBody) {
  // Scripts an empty object as the reply, makes the call and compares the newest request. The body
  // is matched as exact text, so member order and spacing count; the headers are left open. Calls
  // without arguments send the JSON text null.
  const auto check = [this](const std::string& path, std::string_view body, auto call, auto... arguments) {
    Answer(path, "{}");
    Await(call(arguments...));
    EXPECT_THAT(server.Requests().back(), testing::FieldsAre("POST", path, testing::_, body));
  };
  check("/user/connect", "null", QX::Connect);
  check("/user/getservertime", "null", QX::GetServerTime);
  check("/user/gettables", "null", QX::GetTables);
  check("/user/deleteuser", "null", QX::DeleteUser);
  // The spaces around the name are trimmed before it is sent. The guild name below is trimmed as
  // well but keeps its single inner space.
  check("/user/changenickname", R"({"nickname":"나비"})", QX::ChangeNickname, " 나비 ");
  check("/user/addgold", R"({"add":1})", QX::AddGold, 1);
  check("/user/removegold", R"({"remove":2})", QX::RemoveGold, 2);
  check("/user/setgold", R"({"set":-3})", QX::SetGold, -3);
  check("/user/randomgold", "null", QX::RandomGold);
  check("/user/userleaderboardtest", "null", QX::UserLeaderboardTest);
  check("/user/guildleaderboardtest", "null", QX::GuildLeaderboardTest);
  check("/user/getranks", R"({"leaderboardId":"b"})", QX::GetRanks, "b");
  check("/user/getmails", "null", QX::GetMails);
  check("/user/readmail", R"({"mailId":"m"})", QX::ReadMail, "m");
  check("/user/readallmails", "null", QX::ReadAllMails);
  check("/user/getnotices", "null", QX::GetNotices);
  check("/guild/getguildinfo", "null", QX::GetGuildInfo);
  check("/guild/createguild", R"({"guildName":"Cat Club"})", QX::CreateGuild, " Cat Club ");
  check("/guild/requestjoinguild", R"({"guildId":"g"})", QX::RequestJoinGuild, "g");
  check("/guild/getguildrequests", "null", QX::GetGuildRequests);
  check("/guild/handleguildrequest", R"({"userId":"u","accept":false})", QX::HandleGuildRequest, "u", false);
  check("/guild/kickguildmember", R"({"userId":"u"})", QX::KickGuildMember, "u");
  // An absent optional is sent as an explicit null and is not left out.
  check("/guild/getguildlist", R"({"cursor":null,"direction":"next"})", QX::GetGuildList, std::nullopt, "next");
  check("/guild/searchguild", R"({"guildId":"g","guildName":null})", QX::SearchGuild, "g", std::nullopt);
  check("/guild/leaveguild", "null", QX::LeaveGuild);
}

TEST_F(Calls, BadNamesAreRefusedUnsent) {
  // Trimming comes before the length check: " x " becomes one letter, which is too short. The
  // guild name fails on its double inner space, as "Cat Club" with one space is accepted above.
  EXPECT_EQ(Await(QX::ChangeNickname(" x ")), QXErrors::NicknameInvalid);
  EXPECT_EQ(Await(QX::CreateGuild("Cat  Club")).Error, QXErrors::GuildNameInvalid);
  EXPECT_THAT(heard, ElementsAre("NicknameInvalid", "GuildNameInvalid"));
  EXPECT_TRUE(server.Requests().empty());
}

TEST_F(Calls, TheGuildFollowsOnlyWhatTheServerConfirmed) {
  // A reply without a guild means that the request to join is only pending, so the client must not
  // count itself a member.
  Answer("/guild/requestjoinguild", "{}");
  Await(QX::RequestJoinGuild("pending"));
  EXPECT_EQ(QX::GuildId(), "");

  // The reply holds only the guild's points, so the id "open" has to come from the call's own
  // argument.
  Answer("/guild/requestjoinguild", R"({"Guild": {"Point": 5}})");
  Await(QX::RequestJoinGuild("open"));
  // A refused departure must leave both the id and the guild data in place.
  Answer("/guild/leaveguild", R"({"Code": {"Name": "GuildMasterCannotLeave"}})");
  Await(QX::LeaveGuild());
  EXPECT_EQ(QX::GuildId(), "open");
  EXPECT_EQ(QX::Guild()->Point, 5);
  EXPECT_THAT(log.TakeErrors(), ElementsAre("Error : GuildMasterCannotLeave "));

  Answer("/guild/leaveguild", "{}");
  Await(QX::LeaveGuild());
  EXPECT_EQ(QX::GuildId(), "");
  EXPECT_FALSE(QX::Guild());

  // For a new guild the id is the reply's Result, not the name that was asked for.
  Answer("/guild/createguild", R"({"Result": "mine"})");
  Await(QX::CreateGuild("Cats"));
  EXPECT_EQ(QX::GuildId(), "mine");
}

// Walks the version rules. "1.2" counts as older than a minimum of "1.2.0" and is refused. At the
// maximum, "1.4" against "1.4", even a Dev connection goes to the live server; above it, even a
// Live one goes to dev. Parts compare as numbers, so 1.10 is newer than 1.4. A Custom connection
// keeps its own address, and so does the client after a failed start.
TEST_F(Calls, InitPicksTheServerByVersion) {
  const struct {
    const char* connection;
    const char* app;
    const char* bootstrap;
    const char* key;
    const char* nextPath;
  } cases[] = {
      {"Live", "1.2", R"({"minVersion": "1.2.0"})", "VersionMismatch", "/user/connect"},
      {"Live", "1.2.0", R"({"minVersion": "1.2.0"})", "None", "/live/user/connect"},
      {"Dev", "1.4", R"({"maxVersion": "1.4"})", "None", "/live/user/connect"},
      {"Live", "1.10", R"({"maxVersion": "1.4"})", "None", "/dev/user/connect"},
      {"Custom", "1.10", R"({"maxVersion": "1.4"})", "None", "/user/connect"},
      {"Live", "1.0", "<html>", "NetworkError", "/user/connect"},
      {"Live", "1.0", "null", "NetworkError", "/user/connect"},
  };
  for (const auto& [connection, app, bootstrap, key, nextPath] : cases) {
    SCOPED_TRACE(bootstrap);
    Launch(WriteJson({{"ConnectionType", connection}, {"AppVersion", app}, {"FirebaseProject", "p"}}));
    Answer(BootstrapPath, bootstrap);
    EXPECT_EQ(Await(QX::Init()).ToString(), key);
    // The server and its request list outlive each Launch, so only the newest request belongs to
    // the current case.
    EXPECT_EQ(server.Requests().back().Target, "/Project/Bootstrap?projectId=p");
    Await(QX::Connect());
    EXPECT_EQ(server.Requests().back().Target, nextPath);
  }

  Answer(BootstrapPath, R"({"minVersion": "one"})");
  // A version that cannot be parsed is thrown as an exception, unlike an unusable reply, which
  // becomes NetworkError.
  EXPECT_THROW(Await(QX::Init()), FormatError);
  accounts->status = DependencyStatus::UnavailableOther;
  EXPECT_EQ(Await(QX::Init()), QXErrors::FirebaseError);
  log.TakeErrors();
}

TEST_F(Calls, TheTablesAreTheFlowsVersionElseTheDefault) {
  EXPECT_EQ(Tables::DefaultVersion(), std::nullopt);
  Tables::Load({}, "A");
  Tables::Load({}, "B");
  EXPECT_TRUE(Tables::VersionExist("A"));
  EXPECT_FALSE(Tables::VersionExist("C"));
  Tables::SetDefaultVersion("A");
  EXPECT_EQ(Tables::DefaultVersion(), "A");
  // Sets are told apart by address, since both were loaded empty and their contents could not show
  // which one was returned.
  const Tables* const defaultSet = &Tables::Instance();

  Tables::VersionContext = "B";
  EXPECT_NE(&Tables::Instance(), defaultSet);
  // "C" was never loaded, so the lookup falls back to the default set.
  Tables::VersionContext = "C";
  EXPECT_EQ(&Tables::Instance(), defaultSet);
  // Naming a version that is not loaded is accepted here. The error comes only on the lookup, when
  // neither the flow's version nor the default exists.
  Tables::SetDefaultVersion("C");
  EXPECT_THROW(Tables::Instance(), InvalidOperationError);
}

TEST_F(Calls, StartLoadsTheTablesAndTheBannedWords) {
  WriteAsset("Tables/Shipped.csv", "Level");
  // Start stops at a failed connect, before any tables are loaded, not even the shipped ones.
  Answer("/user/connect", R"({"Code": {"Name": "ServerMaintenance"}})");
  EXPECT_EQ(Await(QX::Start()), QXErrors::ServerMaintenance);
  EXPECT_THROW(Tables::Instance(), InvalidOperationError);

  // The scripted connect reply served one request, so this Start gets further. The shipped tables
  // are usable although the server's could not be fetched.
  Answer("/user/gettables", R"({"Code": {"Name": "TableNotReady"}})");
  EXPECT_EQ(Await(QX::Start()), QXErrors::TableNotReady);
  EXPECT_NO_THROW(Tables::Instance());
  log.TakeErrors();

  // Once fetched, the server's tables are the ones in force: "HotDog" is refused because it
  // contains "dog", whatever the case of the letters.
  Answer("/user/gettables", R"({"Result": {"BannedWordTable": "dog"}})");
  EXPECT_EQ(Await(QX::Start()), QXErrors::None);
  EXPECT_EQ(server.Requests().back().Header("TableVersion"), "Server");
  EXPECT_EQ(Await(QX::ChangeNickname("HotDog")), QXErrors::NicknameForbidden);
}

}  // namespace
}  // namespace cindervale::backend
