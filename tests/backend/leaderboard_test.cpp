/*
 * Drives the online leaderboard service through the client to the fixture server, over real HTTPS.
 * Most calls go through the service, which signs in when needed, submits progress and fetches
 * ranks; tests then read its error, entries and profile. Some tests use the fake accounts, while
 * others relaunch on the desktop's own services to check what is kept on disk. Limits on a reply
 * use real time, and the guest sign-in's limit uses game time.
 */
#include <chrono>

#include <nlohmann/json.hpp>

#include "backend/backend_fixture.h"
#include "backend/qorvex_leaderboard_backend.h"
#include "engine/core/format.h"
#include "engine/core/json.h"
#include "engine/io/file_system.h"
#include "engine/io/preferences.h"
#include "engine/net/https.h"
#include "platform/backend/desktop_backend_services.h"
#include "ports/online_leaderboard_service.h"

namespace cindervale::backend {
namespace {

using fixture::Delivery;
using testing::ElementsAre;

constexpr char RanksPath[] = "/user/getvantorleaderboard";

class Leaderboard : public BackendTest {
 protected:
  // The base constructor has already launched the client, so the service is built on installed
  // services.
  Leaderboard() { NewService(); }

  void NewService() {
    // Registration comes first, as it supplies the factory that the next line uses. Replacing the
    // service also drops the entries and error it held.
    QorvexLeaderboardBackend::Register();
    service.emplace(OnlineLeaderboardService::BackendFactory());
  }

  /// A new launch of the game, on the desktop's own services.
  void RelaunchOnDesktop() {
    Restart();
    QX::Reset();
    // Replaces the fakes and the timed client, so from here on the user id comes from the
    // preferences file.
    platform::InstallDesktopBackendServices();
    NewService();
  }

  // Checks the list as well as the message, because a failed refresh must not leave old entries
  // showing. The last argument is false, so no progress is submitted.
  void ExpectRefreshToFailAs(std::string_view key) {
    Await(service->RefreshAsync(false, 1, 1, false));
    EXPECT_EQ(service->Error(), OnlineLeaderboardService::MessageFor(key));
    EXPECT_TRUE(service->Entries(false).empty());
  }

  std::optional<OnlineLeaderboardService> service;
};

TEST_F(Leaderboard, SignsInSubmitsListsAndRenamesAndIsTheSameUserNextLaunch) {
  // Makes forty rivals at stages 4 to 43. The player, at stage 3, is then 41st and falls outside
  // the thirty entries of the first list.
  for (int stage = 4; stage < 44; ++stage) server.AddRival(Format("Rival{0}", stage), stage, 1);
  RelaunchOnDesktop();

  Await(service->RefreshAsync(false, 3, 3, true));
  ASSERT_EQ(service->Error(), "");
  ASSERT_EQ(service->Entries(false).size(), 30u);
  EXPECT_THAT(service->Entries(false)[0], testing::FieldsAre(1, "Rival43", 43, 1, false));

  EXPECT_FALSE(Await(service->ChangeNicknameAsync("Rival5")));
  EXPECT_EQ(service->NicknameError(), "이미 사용 중인 닉네임입니다");
  EXPECT_TRUE(Await(service->ChangeNicknameAsync(" 치즈냥이 ")));
  const std::string userId = service->Profile()->UserId;

  RelaunchOnDesktop();
  // Passes stage 1 and round 1 without submitting them, so the entry below must still show the 3
  // and 3 sent before the relaunch.
  Await(service->RefreshAsync(true, 1, 1, false));
  EXPECT_THAT(*service->Profile(), testing::FieldsAre(userId, "치즈냥이"));
  EXPECT_THAT(service->Entries(true).back(), testing::FieldsAre(41, "치즈냥이", 3, 3, true));
}

TEST_F(Leaderboard, AStoredUserIdThatCouldNotBeSentIsMadeAfreshAndTheOtherPreferencesKept) {
  // A line break, DEL and the control character U+0085 are all unfit for the UserId header.
  for (const char* stored : {"cat\r\nAdmin: yes", "cat\x7F", "cat\u0085"}) {
    SCOPED_TRACE(testing::PrintToString(std::string(stored)));
    // Written before the relaunch, so that the new start reads it from disk. The sign-in type is
    // there to show that only the bad entry is replaced.
    dataFolder.Write("preferences.json", WriteJson(Json{{"Desktop.AnonymousUserId", stored}, {"SignInType", 2}}));
    RelaunchOnDesktop();
    Await(service->RefreshAsync(false, 1, 1, true));
    ASSERT_EQ(service->Error(), "");
    const std::string userId = server.Requests().back().Header("UserId");
    EXPECT_FALSE(userId.empty());
    EXPECT_TRUE(IsSendableInHeader(userId));

    // A second launch must send the same id, which shows that the fresh one was stored and not
    // made up anew each time.
    RelaunchOnDesktop();
    Await(service->RefreshAsync(false, 1, 1, true));
    EXPECT_EQ(server.Requests().back().Header("UserId"), userId);
    EXPECT_EQ(Preferences::GetInt("SignInType"), 2);
  }
}

TEST_F(Leaderboard, SpeaksTheProtocol) {
  Launch(R"({"AppVersion": "1.2.3"})");
  Answer("/user/signin", R"({"User": {}, "Result": {"Key": "k1", "GuildId": "g1", "UpdateCount": 7}})");
  Answer("/user/submitvantorprogress", R"({"Result": {"Nickname": "나비"}})");
  // One sync makes three requests in order: connect, sign-in and submit. The one-letter nickname
  // that follows is refused without being sent, so the count stays at three.
  Await(service->SyncAsync(12, 3, true));
  EXPECT_FALSE(Await(service->ChangeNicknameAsync("x")));
  EXPECT_EQ(QX::Nickname(), "나비");
  EXPECT_EQ(askedTimeout, 15);

  const std::vector<fixture::Request> requests = server.Requests();
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests[0].Body, "null");
  EXPECT_EQ(
      requests[1].Body,
      R"({"token":"secret-id-token","device":"Test phone","language":"ko-KR","version":"1.2.3","isEditor":false})");
  EXPECT_EQ(requests[2].Body, R"({"Stage":12,"Round":3})");
  // Token, GuildId and UpdateCount repeat what the sign-in reply gave. Further headers are
  // allowed.
  const std::map<std::string, std::string> headers{
      {"Token", "k1"},      {"UserId", "user-1"}, {"Version", "1.2.3"},
      {"UpdateCount", "7"}, {"GuildId", "g1"},    {"Content-Type", "application/json; charset=utf-8"}};
  EXPECT_THAT(requests[2].Headers, testing::IsSupersetOf(headers));
}

TEST_F(Leaderboard, WithoutAConfiguredVersionReportsTheOneTheGameWasBuiltAs) {
  Answer("/user/signin", R"({"User": {}, "Result": {"Key": "k1"}})");
  Await(service->SyncAsync(12, 3, true));

  const std::vector<fixture::Request> requests = server.Requests();
  ASSERT_EQ(requests.size(), 3u);
  // The version goes out twice, in the sign-in body and as a header, and both must fall back to
  // the built-in one.
  EXPECT_EQ(ParseJson(requests[1].Body).at("version").get<std::string>(), CINDERVALE_VERSION);
  EXPECT_EQ(requests[2].Header("Version"), CINDERVALE_VERSION);
}

TEST_F(Leaderboard, EveryBadReplyGivesItsMessageAndTheNextTryWorks) {
  const std::string banned = R"({"Code": {"Name": "Banned"}})";
  // The statuses 401, 409 and 426 decide the error whatever the body says, while the code "Banned"
  // counts only with 200. A rank of 99999999999 does not fit a 32-bit integer and spoils the
  // reply. The body cut off halfway must not be read as a ban, and the 307 must not be followed,
  // even to the same server.
  const std::pair<fixture::Reply, const char*> cases[] = {
      {{401, banned}, "SignInFail"},
      {{409, banned}, "DuplicatedLogin"},
      {{426, banned}, "VersionMismatch"},
      {{200, banned}, "Banned"},
      {{500, banned}, "NetworkError"},
      {{200, "<html>\xFF"}, "NetworkError"},
      {{200, ""}, "NetworkError"},
      {{200, "{}"}, "NetworkError"},
      {{200, R"({"Result": {"Ranks": null}})"}, "NetworkError"},
      {{200, R"({"Result": {"Ranks": [{"Rank": 99999999999}]}})"}, "NetworkError"},
      {{200, banned, Delivery::DroppedHalfway}, "NetworkError"},
      {{307, "", Delivery::Whole, server.Address() + RanksPath}, "NetworkError"},
  };
  for (const auto& [reply, key] : cases) {
    SCOPED_TRACE(Format("{0} {1}", reply.Status, reply.Body));
    server.Script(RanksPath, reply);
    ExpectRefreshToFailAs(key);
  }
  // A server that never answers, with a time limit shortened so as not to wait it out.
  forcedTimeout = 1;
  server.Script(RanksPath, {.How = Delivery::Never});
  ExpectRefreshToFailAs("NetworkError");
  // The client's own limit is still 15 seconds; only the one handed to the transport was
  // shortened.
  EXPECT_EQ(askedTimeout, 15);
  forcedTimeout.reset();

  Await(service->RefreshAsync(false, 1, 1, true));
  // No rivals were added, so the single entry is the player.
  EXPECT_EQ(service->Entries(false).size(), 1u);
}

TEST_F(Leaderboard, ASessionThatCouldNotBeSentBackIsAFailedSignInAndTheNextTrySignsInAgain) {
  // The first two keys and the last guild id hold control characters once the JSON is parsed. Such
  // a session must leave nothing behind, or the next refresh would go on with it and not sign in.
  for (const char* reply : {R"({"Result": {"Key": "k\r\nAdmin: yes"}})", R"({"Result": {"Key": "k\u007F"}})",
                            R"({"Result": {"Key": "k", "GuildId": "g\n"}})"}) {
    SCOPED_TRACE(reply);
    Answer("/user/signin", reply);
    ExpectRefreshToFailAs("SignInFail");
    EXPECT_EQ(QX::GuildId(), "");
  }
  Await(service->RefreshAsync(false, 1, 1, true));
  EXPECT_EQ(service->Error(), "");
  EXPECT_EQ(service->Entries(false).size(), 1u);
  // Three refused sign-ins and the one that worked.
  EXPECT_EQ(std::ranges::count(server.Requests(), "/user/signin", &fixture::Request::Target), 4);
}

TEST_F(Leaderboard, TheServersNameIsTakenOnlyWithinTheNicknameLengths) {
  const std::string megabyte(1 << 20, 'a');
  // Each case gives the name at sign-in, the name in the submit reply and the name kept. Length is
  // counted in characters: ten Korean syllables pass though they take thirty bytes in UTF-8, while
  // one letter or eleven are refused. A refused name on submitting also clears the "Cat" taken at
  // sign-in.
  const std::tuple<std::string, std::string, std::string> cases[] = {
      {"가나다라마바사아자차", "", "가나다라마바사아자차"},
      {megabyte, "", ""},
      {"a", "", ""},
      {"Cat", "abcdefghijk", ""},
      {"Cat", "Café au", "Café au"},
  };
  for (const auto& [signedInAs, submittedAs, kept] : cases) {
    // Cut to twelve bytes so that the megabyte name does not flood the failure message.
    SCOPED_TRACE(signedInAs.substr(0, 12) + " " + submittedAs);
    // A new launch for each case, so that it signs in again and starts without the previous name.
    Launch();
    NewService();
    Answer("/user/signin", WriteJson(Json{{"Result", {{"Key", "k"}, {"Nickname", signedInAs}}}}));
    if (!submittedAs.empty())
      Answer("/user/submitvantorprogress", WriteJson(Json{{"Result", {{"Nickname", submittedAs}}}}));
    Await(service->SyncAsync(1, 1, !submittedAs.empty()));
    EXPECT_EQ(service->Profile().value().Nickname, kept);
  }
}

TEST_F(Leaderboard, SendsNothingToAServerItCannotTrust) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"ExtraCaFile": ""})", "NetworkError"},
      {R"({"ConnectionType": "Live"})", "ServerConfiguration"},
      {R"({"ServerDomainCustom": "http://127.0.0.1"})", "ServerConfiguration"},
      {R"({"ServerDomainCustom": "https://"})", "ServerConfiguration"},
  };
  for (const auto& [overrides, key] : cases) {
    Launch(overrides);
    ExpectRefreshToFailAs(key);
  }
  // The server shares its request list across all the cases, so one check at the end covers them.
  EXPECT_TRUE(server.Requests().empty());

  const fixture::LeaderboardServer impostor({.CertifiedNames = "DNS:elsewhere.invalid"});
  Launch();
  // Has to follow Launch, which writes the fixture's own address into the same file. The
  // certificate names another host, so the connection must fail before any request is delivered.
  impostor.WriteClientConfig(assetFolder.Path());
  ExpectRefreshToFailAs("NetworkError");
  EXPECT_TRUE(impostor.Requests().empty());
}

TEST_F(Leaderboard, AsShippedAsksForTheServerSetting) {
  // Removed before the relaunch, so that the new start finds no configuration at all.
  FileSystem::Disk().Delete(assetFolder.PathOf("QorvexConfig.json"));
  RelaunchOnDesktop();
  ExpectRefreshToFailAs("ServerConfiguration");
}

TEST_F(Leaderboard, ASilentServerHoldsUpNeitherTheFramesNorTheQuit) {
  server.Script("/user/connect", {.How = Delivery::Never});
  const Task<> refresh = service->RefreshAsync(false, 1, 1, true);
  // Waits until the request has reached the server, so that the quit below really happens with a
  // call in flight.
  WaitFor([&] { return !server.Requests().empty(); });

  const auto start = std::chrono::steady_clock::now();
  RunFor(1);
  // Destroys the engine while the reply is outstanding. The 5 seconds of real time are well below
  // the 15 that the client allows a request, so waiting for that limit would fail the test.
  runtime.reset();
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  EXPECT_FALSE(refresh.IsDone());
}

TEST_F(Leaderboard, ASlowGuestSignInIsGivenUpOnButNotStartedTwice) {
  const CompletionSource<> guest = accounts->Hold("guest");
  const Task<> first = QX::OpenVantorSession();
  WaitFor([&] { return !accounts->steps.empty(); });
  // The limit lies between 19.9 and 20.1 seconds of game time. WaitFor steps by zero, so the wait
  // before this adds nothing to the count.
  RunFor(19.9);
  EXPECT_FALSE(first.IsDone());
  RunFor(0.2);
  EXPECT_THAT([&] { first.Result(); }, testing::ThrowsMessage<OnlineLeaderboardException>("NetworkError"));

  // The guild in this reply serves as a signal: once it is visible, the second attempt is past
  // connecting and the held sign-in can be completed.
  Answer("/user/connect", R"({"Guild": {}})");
  const Task<> second = QX::OpenVantorSession();
  WaitFor([&] { return QX::Guild().has_value(); });
  guest.Complete();
  Await(second);
  // A single "guest" shows that the second attempt joined the sign-in still pending from the first
  // and did not begin another.
  EXPECT_THAT(accounts->steps, ElementsAre("guest", "token"));
}

}  // namespace
}  // namespace cindervale::backend
