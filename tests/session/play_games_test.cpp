/*
 * Runs the Play Games service against a fake bridge that notes each call and answers polls from a
 * table the test edits. A test starts the service on the game's node, changes the answers, lets
 * time run and compares the calls made since it last looked. Requests are started by one call,
 * polled until they leave "pending", and closed with a cancel call. The review tests also depend
 * on stored counters, on the game's focus and on whether a popup is open. The policy tests need no
 * game and check the bare rules.
 */
#include <limits>
#include <map>
#include <tuple>

#include "content/developer_ui_policy.h"
#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/io/preferences.h"
#include "engine/scene/node.h"
#include "session/play_games/google_play_service.h"
#include "session/play_games/in_app_review_policy.h"
#include "support/session_fixture.h"

namespace cindervale::test {
namespace {

using namespace session;
using ::testing::Contains;
using ::testing::ElementsAre;

struct FakeBridge final : IPlayServicesBridge {
  /// Notes the method with its arguments, but for the request id.
  void Call(std::string_view method, std::span<const Argument> arguments) override {
    // Throws before the call is noted, so a missing method never shows up in the list.
    if (method == missingMethod) throw std::runtime_error("no such method");
    // The "ready" that answered prepareReview would otherwise be read as the answer to the launch
    // as well.
    if (method == "launchReview") results["reviewResult"] = "pending";
    std::string& call = calls.emplace_back(method);
    // The first argument is the request id and must be there, since taking a subspan from 1 of an
    // empty span is undefined.
    for (const Argument& argument : arguments.subspan(1)) {
      std::visit([&](auto value) { call += Format(" {0}", value); }, argument);
    }
  }
  // An unknown method is entered as "pending" and stays so until a test changes it. The request id
  // is ignored, so a new request sees the same answer as the old one.
  std::optional<std::string> Poll(std::string_view method, std::int32_t) override {
    return results.try_emplace(std::string(method), "pending").first->second;
  }

  std::vector<std::string> calls;
  std::map<std::string, std::string> results{{"authenticationResult", "connected"}};
  std::string missingMethod;
};

struct FakeScreen final : Component, IGameScreen {
  bool BeginStageTransitionCover(std::function<void(bool)>) override { return false; }
  bool RevealAfterStageTransition(std::function<void()>) override { return false; }
  void AbortStageTransition(bool) override {}
  bool IsBlockingPopupOpen() const override { return popupOpen; }

  bool popupOpen = false;
};

class PlayGamesTest : public SessionTest {
 protected:
  // The factory set in StartService captures this fixture, so it must not outlive the test.
  ~PlayGamesTest() override { GooglePlayService::ResetStatics(); }

  /// With the battle standing still.
  void StartService() {
    if (!game) Start();
    Time::SetScale(0);
    // Set before the service is added, so that the service can find a bridge from its first step.
    GooglePlayService::BridgeFactory = [this] { return bridge; };
    screen = game->GetNode().Add<FakeScreen>();
    service = game->GetNode().Add<GooglePlayService>();
    Step();
  }

  /// A second launch that lacks only its tenth round.
  void StartNearlyReadyForReview() {
    Arrange([](PlayerProgress& progress) { progress.HasCompletedEarlyTutorial = true; });
    // The launch itself raises the one stored session to the two a review needs. Nine rounds leave
    // it one short of ten, and the unreadable date must count as no earlier attempt.
    Preferences::SetInt("Cindervale.Review.Sessions", 1);
    Preferences::SetInt("Cindervale.Review.Rounds", 9);
    Preferences::SetString("Cindervale.Review.LastAttemptUtc", "not a number");
    StartService();
    // The policy refuses at 299 and allows at 300, so this meets the play time exactly. The calls
    // made so far are then dropped, and tests see only what follows.
    Step(300);
    TakeCalls();
  }

  bool RequestReview() {
    return service->TryRequestReview([this] { ++reviewsFinished; });
  }
  // Losing and regaining focus makes the service sign in again.
  void ReturnToGame() {
    runtime->SetFocused(false);
    runtime->SetFocused(true);
    Step();
  }
  std::vector<std::string> TakeCalls() { return std::exchange(bridge->calls, {}); }

  std::shared_ptr<FakeBridge> bridge = std::make_shared<FakeBridge>();
  Handle<GooglePlayService> service;
  Handle<FakeScreen> screen;
  Outcomes opened;
  int reviewsFinished = 0;
};

TEST(PlayGamesPolicies, AchievementsAndScoresFollowTheSavedRecord) {
  // The result is a bit mask: {9, 0} sets bit 1, {10, 0} adds bit 2 to make 3, and {1, 1} sets bit
  // 4 alone.
  EXPECT_EQ(PlayGamesAchievementPolicy::Earned({1, 0}), 0);
  EXPECT_EQ(PlayGamesAchievementPolicy::Earned({9, 0}), 1);
  EXPECT_EQ(PlayGamesAchievementPolicy::Earned({10, 0}), 3);
  EXPECT_EQ(PlayGamesAchievementPolicy::Earned({1, 1}), 4);

  PlayGamesScoreSyncPolicy scores;
  scores.Confirm({7, 2});
  EXPECT_FALSE(scores.ShouldSubmit({7, 2}, 0));
  // The first score is lower than the confirmed 7, but the second has risen from 2 to 3, and that
  // is enough to submit.
  EXPECT_TRUE(scores.ShouldSubmit({5, 3}, 0));
}

TEST(PlayGamesPolicies, AReviewNeedsEveryCondition) {
  constexpr auto Can = InAppReviewPolicy::CanRequest;
  constexpr std::int64_t Now = 1'000'000;
  EXPECT_TRUE(Can(2, 10, 300, true, false, 0, Now));
  EXPECT_FALSE(Can(1, 10, 300, true, false, 0, Now));
  EXPECT_FALSE(Can(2, 10, 299, true, false, 0, Now));
  EXPECT_FALSE(Can(2, 10, 300, false, false, 0, Now));
  // 259'200 seconds are three days. Exactly three days after the last attempt is allowed, one
  // second less is not, and an attempt dated in the future also blocks.
  EXPECT_TRUE(Can(2, 10, 300, true, false, Now - 259'200, Now));
  EXPECT_FALSE(Can(2, 10, 300, true, false, Now - 259'199, Now));
  EXPECT_FALSE(Can(2, 10, 300, true, false, Now + 1, Now));

  EXPECT_TRUE(InAppReviewPolicy::IsPositiveStageMilestone(7, 8, true, true));
  EXPECT_FALSE(InAppReviewPolicy::IsPositiveStageMilestone(7, 5, true, true));
}

TEST_F(PlayGamesTest, TheReviewCountersStayInTheirRanges) {
  // Stored sessions and rounds, and what they become at the next launch and the next round.
  const std::tuple<int, int, int, int> cases[] = {
      {0, 0, 1, 1},
      {-3, -5, 1, 1},
      {9'999, 999'999, 10'000, 1'000'000},
      {50'000, 1'000'000, 10'001, 1'000'001},
      {std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), 10'001, 1'000'001},
  };
  // The expected values follow from limiting the stored number first and adding one afterwards: -3
  // becomes 0 and then 1, and 50'000 becomes 10'000 and then 10'001. The largest int therefore
  // cannot overflow.
  for (const auto& [sessions, rounds, sessionsAfter, roundsAfter] : cases) {
    Preferences::SetInt("Cindervale.Review.Sessions", sessions);
    Preferences::SetInt("Cindervale.Review.Rounds", rounds);
    // Makes the next Load count as a new launch. Without this it would leave the session count
    // alone, as the end of the test shows.
    ReviewHistory::ResetStatics();
    ReviewHistory history;
    history.Load();
    history.RecordCompletedRound();
    EXPECT_EQ(Preferences::GetInt("Cindervale.Review.Sessions"), sessionsAfter) << sessions;
    EXPECT_EQ(Preferences::GetInt("Cindervale.Review.Rounds"), roundsAfter) << rounds;
  }

  Preferences::SetInt("Cindervale.Review.Sessions", 4);
  ReviewHistory().Load();
  EXPECT_EQ(Preferences::GetInt("Cindervale.Review.Sessions"), 4) << "A launch counts once.";
}

TEST_F(PlayGamesTest, RefusesEverythingWithoutAGamesService) {
  Start();
  // No bridge factory is set here, so the service has nothing to talk to.
  service = game->GetNode().Add<GooglePlayService>();
  ReturnToGame();
  service->RecordCompletedRound();
  EXPECT_FALSE(service->Authenticate(true) || service->ShowAchievements(opened.Listener()) || RequestReview());
  EXPECT_EQ(service->Connection(), PlayGamesConnection::Unsupported);
  EXPECT_FALSE(Preferences::HasKey("Cindervale.Review.Rounds"));
}

TEST_F(PlayGamesTest, SignInEndsWithItsResultOrItsTimeOut) {
  // With no stored answer the sign-in stays pending. It must still be waiting after 44.5 seconds
  // and be given up within the next second, and a second sign-in is refused meanwhile.
  bridge->results.clear();
  StartService();
  RunFor(44.5);
  EXPECT_EQ(service->Connection(), PlayGamesConnection::Connecting);
  EXPECT_FALSE(service->Authenticate(true));
  RunFor(1);
  EXPECT_EQ(service->Connection(), PlayGamesConnection::Disconnected);
  EXPECT_THAT(TakeCalls(), ElementsAre("authenticate False", "cancelAuthentication"));

  bridge->results["authenticationResult"] = "unconfigured";
  ReturnToGame();
  EXPECT_EQ(service->Connection(), PlayGamesConnection::NotConfigured);

  // The exception from the bridge must not escape: the call returns false and the log names the
  // exception's type.
  bridge->missingMethod = "authenticate";
  EXPECT_FALSE(service->Authenticate(true));
  EXPECT_THAT(log.Take(LogLevel::Warning), Contains("[GooglePlay] authenticate unavailable: runtime_error"));
}

TEST_F(PlayGamesTest, AchievementsAreRetriedAndSentAgainAfterANewSignIn) {
  Arrange([](PlayerProgress& progress) { progress.Stage = 10; });
  bridge->results["achievementUnlockResult"] = "refused";
  StartService();
  RunFor(59);
  EXPECT_THAT(TakeCalls(), ElementsAre("authenticate False", "unlockAchievements 3", "cancelAchievementUnlock"));

  bridge->results["achievementUnlockResult"] = "success";
  // The refused unlock is sent once more in this span, and after its success it is not repeated.
  RunFor(70);
  EXPECT_THAT(TakeCalls(), ElementsAre("unlockAchievements 3", "cancelAchievementUnlock"));

  // The unlock sent after the first return stays pending across the second one, which starts a new
  // sign-in. The late success belongs to the old sign-in, so the unlock must go out again.
  bridge->results.erase("achievementUnlockResult");
  ReturnToGame();
  ReturnToGame();
  bridge->results["achievementUnlockResult"] = "success";
  RunFor(31);
  EXPECT_THAT(TakeCalls(), Contains("unlockAchievements 3").Times(2)) << "The first answer was an earlier sign-in's.";

  // With cheats on the sign-in still happens, but no achievement is sent.
  const auto cheats = DeveloperUiPolicy::EnableCheatsForTests();
  ReturnToGame();
  RunFor(31);
  EXPECT_THAT(TakeCalls(), ElementsAre("authenticate False"));
}

TEST_F(PlayGamesTest, TheAchievementsScreenSignsInFirstAndRestsAfterwards) {
  bridge->results = {{"authenticationResult", "cancelled"}, {"gamesUiResult", "opened"}};
  StartService();
  EXPECT_TRUE(service->ShowAchievements(opened.Listener()));
  // Refused because the first request is still waiting for its sign-in.
  EXPECT_FALSE(service->ShowAchievements(opened.Listener()));
  RunFor(2.1);
  TakeCalls();

  // Holding the answer back shows that the request is accepted before the sign-in ends, and that
  // the screen opens only after it.
  bridge->results["authenticationResult"] = "pending";
  EXPECT_TRUE(service->ShowAchievements(opened.Listener()));
  bridge->results["authenticationResult"] = "connected";
  RunFor(2.5);
  EXPECT_THAT(TakeCalls(), ElementsAre("authenticate True", "showGamesUi True", "cancelGamesUi"));
  EXPECT_THAT(opened, ElementsAre(false, true));
}

TEST_F(PlayGamesTest, AReviewRunsOnceInALaunchAndWaitsWhileItsSheetIsUp) {
  StartNearlyReadyForReview();
  EXPECT_FALSE(RequestReview());
  service->RecordCompletedRound();
  screen->popupOpen = true;
  EXPECT_FALSE(RequestReview());
  screen->popupOpen = false;
  EXPECT_TRUE(RequestReview());
  // The time of the attempt is stored as soon as the request is accepted, before any sheet has
  // been shown.
  EXPECT_EQ(Preferences::GetString("Cindervale.Review.LastAttemptUtc"), std::to_string(clock.UtcNow().UnixSeconds()));

  bridge->results["reviewResult"] = "ready";
  Step();
  runtime->SetFocused(false);
  // The launch is still unanswered, but time without focus must not end it. Once focus is back the
  // wait runs out, and the callback fires once.
  RunFor(200);
  EXPECT_EQ(reviewsFinished, 0);
  runtime->SetFocused(true);
  RunUntil([&] { return reviewsFinished == 1; }, 135);
  EXPECT_THAT(TakeCalls(), ElementsAre("prepareReview", "launchReview", "cancelReview"));
  EXPECT_FALSE(RequestReview());
}

TEST_F(PlayGamesTest, DisablingSendsEachCancelOnceAndReleasesTheRound) {
  StartNearlyReadyForReview();
  service->RecordCompletedRound();
  ASSERT_TRUE(RequestReview());
  RunFor(1);
  // The running review is cancelled first and its callback fires, so a round waiting on it can go
  // on. The further 20 seconds show that no cancel is repeated.
  service->SetEnabled(false);
  RunFor(20);
  EXPECT_THAT(TakeCalls(), ElementsAre("prepareReview", "cancelReview", "cancelAuthentication", "cancelScores",
                                       "cancelGamesUi", "cancelAchievementUnlock"));
  EXPECT_EQ(reviewsFinished, 1);
}

}  // namespace
}  // namespace cindervale::test
