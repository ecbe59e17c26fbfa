/*
 * Drives the leaderboard service against a fake backend that lists its calls and can fail the next
 * one or hold back its answers. The list matters as much as the visible messages, because it shows
 * which requests the service spared the server. Without a hold the work is finished when a call
 * returns, so results are read straight away. Between Hold and Release the tests overlap requests
 * or destroy the service to see which outcome still counts.
 */
#include "ports/online_leaderboard_service.h"

#include "support/engine_fixture.h"
#include "support/fake_leaderboard_backend.h"

namespace cindervale::session {
namespace {

using testing::ElementsAre;

class LeaderboardService : public test::EngineTest {
 protected:
  LeaderboardService() {
    // The row marked true is the player's own, the one that a change of nickname must rename.
    backend->rows = {{1, "나비", 9, 2, false}, {2, "고양이", 3, 1, true}};
    service->Changed.Subscribe([this] { ++changes; });
  }

  std::shared_ptr<test::FakeLeaderboardBackend> backend = std::make_shared<test::FakeLeaderboardBackend>();
  // Optional so that a test can destroy or replace it midway. It is declared after the backend
  // because it is built from it.
  std::optional<OnlineLeaderboardService> service{backend};
  int changes = 0;
};

TEST_F(LeaderboardService, SignsInOnceAndSubmitsOnlyBetterProgress) {
  // The stage outweighs the round: after 12-4, 11-5 is a step back and stays unsent, while 13-1 is
  // ahead and goes out. The repeated 12-3 is no better either.
  for (const auto& [stage, round] : {std::pair(12, 3), {12, 3}, {12, 4}, {11, 5}, {13, 1}}) {
    service->SyncAsync(stage, round, true);
  }
  // With false as the last argument even far better progress is not submitted.
  service->SyncAsync(99, 1, false);
  EXPECT_THAT(backend->calls, ElementsAre("signin", "submit 12-3", "submit 12-4", "submit 13-1"));
}

TEST_F(LeaderboardService, RetriesAFailedSubmissionAndSignsInAgainOnlyWhenTheSessionEnded) {
  service->SyncAsync(1, 1, false);
  // The text names the sign-in, but the session has not ended: the calls show no new sign-in
  // before the next try at 2-1. Only the DuplicatedLogin below brings one.
  backend->FailNextWith(std::make_exception_ptr(std::runtime_error("SignInFail")));
  service->RefreshAsync(false, 2, 1, true);
  EXPECT_EQ(service->Error(), "서버에 연결하지 못했습니다. 다시 시도해 주세요");
  EXPECT_FALSE(service->IsLoading());

  // A failed sync tells of itself; one that goes through puts back the refresh's failure rather than hiding it.
  backend->FailNextWith("DuplicatedLogin");
  service->SyncAsync(2, 1, true);
  EXPECT_EQ(service->Error(), "로그인이 만료되었습니다. 다시 시도해 주세요");
  service->SyncAsync(2, 1, true);
  EXPECT_EQ(service->Error(), "서버에 연결하지 못했습니다. 다시 시도해 주세요");
  EXPECT_THAT(backend->calls, ElementsAre("signin", "submit 2-1", "submit 2-1", "signin", "submit 2-1"));
}

TEST_F(LeaderboardService, AFailedSyncShowsItsMessageUntilASyncGoesThrough) {
  const std::pair<const char*, const char*> cases[] = {
      {"Banned", "이용이 제한된 계정입니다"},
      {"ServerMaintenance", "서버 점검 중입니다. 잠시 후 다시 시도해 주세요"},
      {"UpdateCountMismatch", "서버에 연결하지 못했습니다. 다시 시도해 주세요"},
  };
  service->RefreshAsync(false, 1, 1, true);
  int stage = 1;
  for (const auto& [key, message] : cases) {
    SCOPED_TRACE(key);
    backend->FailNextWith(key);
    // The stage rises once per case, so there is something new to submit, and the sync after it
    // repeats the same stage because the failed one did not count as sent.
    service->SyncAsync(++stage, 1, true);
    EXPECT_EQ(service->Error(), message);
    service->SyncAsync(stage, 1, true);
    EXPECT_EQ(service->Error(), "");
  }
  // Only the last of the three failures makes the service sign in again before its retry; the
  // other two are retried in the same session.
  EXPECT_THAT(backend->calls, ElementsAre("signin", "submit 1-1", "ranks top", "submit 2-1", "submit 2-1", "submit 3-1",
                                          "submit 3-1", "submit 4-1", "signin", "submit 4-1"));
}

TEST_F(LeaderboardService, AFailedLoadOutlastsTheSyncThatWaitedForIt) {
  service->SyncAsync(1, 1, true);
  backend->Hold();
  service->RefreshAsync(false, 1, 1, true);
  backend->FailNextWith(std::make_exception_ptr(std::runtime_error("timed out")));
  // This sync waits behind the held load and has nothing better to submit, so it makes no call of
  // its own and must not wipe the load's failure.
  service->SyncAsync(1, 1, true);
  backend->Release();
  EXPECT_THAT(backend->calls, ElementsAre("signin", "submit 1-1", "ranks top"));
  EXPECT_EQ(service->Error(), "서버에 연결하지 못했습니다. 다시 시도해 주세요");

  service->RefreshAsync(false, 1, 1, true);
  EXPECT_EQ(service->Error(), "");
  EXPECT_EQ(service->Entries(false).size(), 2u);
}

TEST_F(LeaderboardService, OnlyTheLatestRefreshIsSeen) {
  service->SyncAsync(1, 1, false);
  backend->Hold();
  backend->FailNextWith("Banned");
  changes = 0;
  service->RefreshAsync(false, 1, 1, false);
  service->RefreshAsync(false, 1, 1, false);
  service->RefreshAsync(true, 1, 1, false);
  EXPECT_TRUE(service->IsLoading());

  backend->Release();
  // The second refresh was overtaken before its turn and never reached the backend. The first did
  // and was refused, but its message must not show.
  EXPECT_THAT(backend->calls, ElementsAre("signin", "ranks top", "ranks around"));
  // Four changes for three refreshes fit one as each begins and one when the last ends; the
  // overtaken ones end unannounced.
  EXPECT_EQ(changes, 4);
  EXPECT_EQ(service->Error(), "");
  EXPECT_EQ(service->Entries(true).size(), 2u);
  EXPECT_TRUE(service->Entries(false).empty());
}

TEST_F(LeaderboardService, ChangesOneNicknameAtATime) {
  service->RefreshAsync(false, 1, 1, false);
  backend->Hold();
  const engine::Task<bool> first = service->ChangeNicknameAsync(" 치즈 ");
  // Refused at once while the first change is still waiting, so the result can be read before the
  // release.
  EXPECT_FALSE(service->ChangeNicknameAsync("두부").Result());
  backend->Release();
  EXPECT_TRUE(first.Result());
  // The spaces around the name were trimmed off.
  EXPECT_EQ(service->Profile()->Nickname, "치즈");
  EXPECT_EQ(service->Entries(false)[0].Nickname, "나비");
  EXPECT_EQ(service->Entries(false)[1].Nickname, "치즈");

  backend->FailNextWith("NicknameDuplicate");
  EXPECT_FALSE(service->ChangeNicknameAsync("나비").Result());
  EXPECT_EQ(service->NicknameError(), "이미 사용 중인 닉네임입니다");
  EXPECT_EQ(service->Error(), service->NicknameError());
  EXPECT_EQ(service->Profile()->Nickname, "치즈");
}

TEST_F(LeaderboardService, MayBeDestroyedWhileWaiting) {
  backend->Hold();
  // The task is kept so that the test can see it finish after its service is gone. The destroyed
  // service must not announce any change.
  const engine::Task<> sync = service->SyncAsync(1, 1, true);
  service.reset();
  backend->Release();
  EXPECT_TRUE(sync.IsDone());
  EXPECT_EQ(changes, 0);
}

TEST_F(LeaderboardService, WithoutABackendSaysSo) {
  // Replaces the fixture's service, so the subscription that counts changes is gone with the old
  // one.
  service.emplace(nullptr);
  service->RefreshAsync(false, 1, 1, true);
  EXPECT_EQ(service->Error(), "이 플랫폼에서는 온라인 랭킹을 지원하지 않습니다");
}

}  // namespace
}  // namespace cindervale::session
