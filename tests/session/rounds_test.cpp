/*
 * Plays whole rounds through the game object and checks how they are filled, won, lost, paid and
 * saved. PlayAt puts the player at a stage and round, time is then moved by RunFor, RunUntil or
 * Step, and the outcome is read from the progress, the toasts, the live state and the collected
 * results. Where a test pins a rule and then plays, the rule comes first, so that the round is set
 * up under it. The stage handshake tests add a scripted screen that keeps the game's callbacks, so
 * that a stage change halts at each handover until the test calls the next one.
 */
#include <limits>

#include "engine/scene/node.h"
#include "session/rounds/crowd_formation.h"
#include "session/session_features.h"
#include "support/session_fixture.h"
#include "world/enemies/enemy_actor.h"

namespace cindervale::test {
namespace {

using namespace session;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class RoundsTest : public SessionTest {
 protected:
  /// Without a gun, so that only the test kills.
  void PlayAt(int stage, int round) {
    Arrange([&](PlayerProgress& progress) {
      progress.Stage = stage;
      progress.Round = round;
    });
    game->UnequipWeapon(Progress().EquippedWeaponIds[0]);
    // RoundEnded is static while the handler captures this fixture, so the subscription is held in
    // a member and ends with it. The text is copied because a string_view need not outlive the
    // call.
    _ends = PublisherAnalytics::RoundEnded.Subscribe([this](std::string_view result) { results.emplace_back(result); });
  }

  SessionState& State() const { return game->Features().state; }
  const EnemyList& Enemies() const { return *State().Enemies; }
  static double DepthOf(const Handle<EnemyActor>& enemy) { return enemy->GetNode().Position().z; }
  std::pair<int, int> Position() const { return {Progress().Stage, Progress().Round}; }

  // Declared before _ends and therefore destroyed after it, so the handler cannot write into a
  // dead vector.
  std::vector<std::string> results;

 private:
  ScopedSubscription _ends;
};

TEST_F(RoundsTest, ANewPlayerWinsTheFirstRoundWithoutTouchingAnything) {
  Start();
  const double start = game->PlayerDepth();
  // The limit is one full round, so the win has to come before the clock would run out.
  RunUntil([&] { return Progress().Round == 2; }, SoftLaunchContent::RoundDuration());

  EXPECT_GT(game->PlayerDepth(), start);
  EXPECT_THAT(TakeToasts(), ElementsAre("ROUND 2"));
  EXPECT_EQ(Saved().Round, 2);
  EXPECT_GT(Saved().Coins, 0);
}

TEST_F(RoundsTest, TheFirstStageBringsOneMoreKindEachRoundAndLaterStagesAlternate) {
  const auto nameOf = [](int id) { return SoftLaunchContent::GetEnemy(id).Name; };
  PlayAt(1, 3);
  // By round 3 three kinds are in play, and the six places checked run 0, 1, 2, 0, 1, 2.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(Enemies()[i]->GetNode().Name(), nameOf(i % 3));

  PlayAt(2, 3);
  const StageDefinition stage = SoftLaunchContent::GetStage(2);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Enemies()[i]->GetNode().Name(), nameOf(i % 2 ? stage.EnemyB : stage.EnemyA));
}

TEST_F(RoundsTest, RepeatsOfTheFormationShiftLanesAndStandDeeper) {
  SetRule("MainCrowdHorizontalCompression", "1");
  SetRule("MainCrowdMaximumRearWidth", "1");
  SetRule("MainCrowdGroundDepthCompression", "1");
  // Index 56 lies 28 after index 28: x goes from -2.85 to -3.55, a shift of 0.7, and depth from
  // 11.4 to 21.4, exactly 10 more. The pinned rules keep these numbers free of tuning.
  EXPECT_LT(Length(ResolveMainCrowdFormation(28, 10) - Vec2(-2.85, 11.4)), 1e-9);
  EXPECT_LT(Length(ResolveMainCrowdFormation(56, 10) - Vec2(-3.55, 21.4)), 1e-9);
}

TEST_F(RoundsTest, TheBossComesLastAndReinforcementsMustFallBeforeTheRoundIsWon) {
  SetRule("MainCrowdFieldCapacity", "6");
  SetRule("MainCrowdMaxDepth", "1");
  PlayAt(2, 5);
  const int total = State().Round.TotalEnemies;
  // Six from the field capacity and the boss on top of them. The rest of the round's total waits
  // in the trail.
  ASSERT_EQ(game->EnemiesRemaining(), 7);
  EXPECT_EQ(game->Features().crowd.PendingTrail(), total - 7);
  ASSERT_TRUE(Enemies().back()->IsBoss());
  for (int i = 0; i < 6; ++i) EXPECT_GE(DepthOf(Enemies().back()), DepthOf(Enemies()[i]) + 2.19);

  RunUntil([&] { return State().Round.WaveEngaged; });
  KillEveryone();
  Step();
  Step();
  // Everyone on the field is dead, yet the round must not be won while the trail still holds
  // enemies. Six of them take the field instead, far ahead of the player.
  EXPECT_FALSE(game->IsTransitioning());
  EXPECT_EQ(game->EnemiesRemaining(), 6);
  for (const auto& enemy : Enemies()) EXPECT_GT(DepthOf(enemy) - game->PlayerDepth(), 70);

  WinRound();
  EXPECT_EQ(State().Round.Kills, total);
  EXPECT_THAT(results, ElementsAre("win"));
}

TEST_F(RoundsTest, TheCrowdPilesUpInRanksAndOnlyTheFirstTakesTime) {
  // Long enough that 60 seconds of walking and hits cannot end the round.
  SetRule("RoundDurationSeconds", "500");
  PlayAt(3, 3);
  double taken = 0;
  game->TimePenaltyApplied.Subscribe([&](double seconds) { taken += seconds; });
  RunFor(60);

  std::vector<double> depths;
  for (const auto& enemy : Enemies()) depths.push_back(enemy->GroundPoint().z - game->PlayerDepth());
  std::ranges::sort(depths);
  // An assertion that stops the test, since depths[14] below would otherwise read past the end.
  ASSERT_GE(depths.size(), 15u);
  EXPECT_NEAR(depths[0], 6.5, 0.05);
  EXPECT_GT(depths[14], 9.25);
  EXPECT_GT(taken, 0);
  // The clock may lose only the time that passed and the seconds that the event reported, so a
  // penalty that went unreported would show here.
  EXPECT_NEAR(game->RoundTimeRemaining(), 500 - 60 - taken, 0.01);
}

TEST_F(RoundsTest, AHitThatEmptiesTheClockLosesTheRoundWhichIsThenPlayedAgain) {
  SetRule("EnemyHitTimePenaltySeconds", "3");
  PlayAt(2, 2);
  std::vector<double> taken;
  game->TimePenaltyApplied.Subscribe([&](double seconds) { taken.push_back(seconds); });

  // With 2 seconds left and a penalty of 3, the first hit takes just the 2 that remain. The second
  // finds the round already lost and must report nothing.
  State().Round.Time = 2;
  for (int hit = 0; hit < 2; ++hit) game->Features().reports.OnEnemyAttackImpact(*Enemies()[0]);
  EXPECT_THAT(taken, ElementsAre(2));
  EXPECT_THAT(TakeToasts(), ElementsAre("시간 초과 · 라운드 재시작"));

  // Together these two runs pin the pause before the replay between 1.7 and 1.9 seconds.
  RunFor(1.7);
  EXPECT_TRUE(game->IsTransitioning());
  RunFor(0.2);
  EXPECT_FALSE(game->IsTransitioning());
  EXPECT_EQ(Position(), std::pair(2, 2));
  EXPECT_THAT(results, ElementsAre("lose"));
}

TEST_F(RoundsTest, AKillPaysOnceRoundedUpAndNeverWrapsThePurse) {
  SellPaidFeatures();
  PlayAt(1, 1);
  PlayerProgress earner;
  earner.IncomeLevel = 1;
  // A reward of 1 with the first income level comes out as 2, so a fraction is not cut off.
  EXPECT_EQ(CoinsForKill(earner, 1), 2);
  earner.IncomeLevel = 5000;
  earner.PermanentBuffsUnlocked = true;
  EXPECT_EQ(CoinsForKill(earner, 1), std::numeric_limits<std::int64_t>::max());

  EnemyActor& enemy = *Enemies()[0];
  // The same death is reported twice, but the purse may grow by one reward only.
  for (int report = 0; report < 2; ++report) game->Features().reports.OnEnemyKilled(enemy);
  EXPECT_EQ(Progress().Coins, enemy.Reward());

  // One coin below the limit, so the crowd's rewards would overflow a plain addition. The sum has
  // to stop at the maximum.
  Progress().Coins = std::numeric_limits<std::int64_t>::max() - 1;
  KillEveryone();
  EXPECT_EQ(Progress().Coins, std::numeric_limits<std::int64_t>::max());
}

TEST_F(RoundsTest, ARebirthsBoostHurriesTheClockAndTheWalkUntilItsStage) {
  SetRule("RebirthSpeedMultiplier", "2");
  PlayAt(3, 5);
  Progress().BoostUntilStage = 4;
  const double start = game->PlayerDepth();
  RunFor(1);
  // One second of play takes 2 off the clock, and the walk covers 16 units in that second.
  EXPECT_NEAR(game->RoundDuration() - game->RoundTimeRemaining(), 2, 1e-6);
  EXPECT_NEAR(game->PlayerDepth() - start, 16, 1e-6);

  WinRound();
  RunFor(0.6);
  EXPECT_EQ(Position(), std::pair(4, 1));
  // Reaching stage 4, the stage the boost ran until, sets the mark back to 0.
  EXPECT_EQ(Progress().BoostUntilStage, 0);
}

TEST_F(RoundsTest, ARoundWhoseAdvanceCannotBeSavedIsPlayedAgain) {
  PlayAt(2, 2);
  BreakDisk();
  WinRound();
  RunFor(0.6);
  // Healed only after the advance has tried to save, since the failure is what sends the player
  // back to round 2. The coins earned stay.
  HealDisk();

  EXPECT_THAT(TakeToasts(), ElementsAre("라운드 진행을 저장하지 못했습니다"));
  EXPECT_EQ(Position(), std::pair(2, 2));
  EXPECT_FALSE(game->IsTransitioning());
  EXPECT_GT(Progress().Coins, 0);
}

/// A screen and a games service that do nothing until the test lets them finish.
struct Companions final : Component, IGameScreen, IReviewPrompt {
  bool canReveal = true;
  bool asksForReview = false;
  int completedRounds = 0;
  std::function<void(bool)> covered;
  std::function<void()> revealed;
  std::function<void()> reviewed;

  // Stores the callback and answers whether there is one. True tells the game to wait for the
  // call.
  bool BeginStageTransitionCover(std::function<void(bool)> completed) override { return bool(covered = completed); }
  bool RevealAfterStageTransition(std::function<void()> completed) override {
    // When canReveal is false nothing is stored and the answer is false, so the game has to go on
    // without a callback.
    return canReveal && bool(revealed = completed);
  }
  void AbortStageTransition(bool) override { revealed = nullptr; }
  bool IsBlockingPopupOpen() const override { return false; }
  void RecordCompletedRound() override { ++completedRounds; }
  bool TryRequestReview(std::function<void()> finished) override { return asksForReview && bool(reviewed = finished); }
};

class StageHandshakeTest : public RoundsTest {
 protected:
  void SetUp() override {
    PlayAt(7, 5);
    screen = &game->GetNode().Add<Companions>();
    WinRound();
    // Halts at the moment the game asks for the cover. The position is still 7-5 then, because the
    // advance waits for covered(true).
    RunUntil([&] { return screen->covered != nullptr; }, 0.6);
    ASSERT_EQ(Position(), std::pair(7, 5));
  }

  Companions* screen = nullptr;
};

TEST_F(StageHandshakeTest, TheNewStageWaitsBehindTheCoverAndThenForTheReview) {
  screen->asksForReview = true;
  screen->covered(true);
  EXPECT_EQ(Saved().Stage, 8);
  EXPECT_EQ(screen->completedRounds, 1);
  EXPECT_THAT(TakeToasts(), ElementsAre(HasSubstr("8")));
  EXPECT_GT(game->EnemiesRemaining(), 0);

  RunFor(1);
  screen->revealed();
  RunFor(1);
  // Exact equality: neither the second behind the cover nor the one spent waiting for the review
  // may cost the round any time.
  EXPECT_EQ(game->RoundTimeRemaining(), game->RoundDuration());

  screen->reviewed();
  Step();
  EXPECT_LT(game->RoundTimeRemaining(), game->RoundDuration());
}

TEST_F(StageHandshakeTest, ADroppedCoverReplaysTheRound) {
  screen->covered(false);
  EXPECT_EQ(Position(), std::pair(7, 5));
  EXPECT_FALSE(game->IsTransitioning());
}

TEST_F(StageHandshakeTest, AScreenThatCannotRevealDoesNotHoldTheRound) {
  screen->canReveal = false;
  screen->covered(true);
  EXPECT_EQ(Position(), std::pair(8, 1));
  EXPECT_FALSE(game->IsTransitioning());
}

TEST_F(StageHandshakeTest, ALateReviewDoesNotReleaseALaterStage) {
  screen->asksForReview = true;
  screen->covered(true);
  screen->revealed();
  // A copy, because a later review request would overwrite the member.
  const auto lateReview = screen->reviewed;

  PlayAt(8, 5);
  WinRound();
  // RunUntil on covered would return at once here, as the callback from the first stage change is
  // still stored.
  RunFor(0.6);
  screen->covered(true);
  lateReview();
  EXPECT_TRUE(game->IsTransitioning());
}

TEST_F(StageHandshakeTest, AFailedAdvanceKeepsWhatWasBoughtUnderTheCover) {
  const int gems = game->ClaimAttendance();
  // Broken after the claim, so that only the advance fails to save. Falling back to round 5 must
  // not undo the gems.
  BreakDisk();
  screen->covered(true);
  HealDisk();

  EXPECT_EQ(Position(), std::pair(7, 5));
  EXPECT_EQ(Progress().Gems, Saved().Gems);
  EXPECT_GE(Progress().Gems, gems);
  EXPECT_EQ(screen->completedRounds, 0);
}

}  // namespace
}  // namespace cindervale::test
