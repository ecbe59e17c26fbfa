/*
 * Plays the side runs through the game object: challenges, the diamond mine and the boss raid.
 * SetUp arranges a record at stage 10, round 2, and a test starts a run from there, ends it by
 * winning the round or running its clock out, and waits for the main climb to come back at that
 * same place. What a run paid or cost is then read from the live record, the saved one, the toasts
 * and the challenge-cleared event. Several tests break the disk between the end of a run and its
 * payout, so the order of those steps matters.
 */
#include <algorithm>
#include <limits>
#include <ranges>
#include <tuple>

#include "content/save/progress_json.h"
#include "engine/canvas/text_label.h"
#include "engine/scene/node.h"
#include "session/session_features.h"
#include "support/session_fixture.h"
#include "world/battle_view/soft_launch_battle_view.h"
#include "world/enemies/enemy_actor.h"

namespace cindervale::test {
namespace {

using namespace session;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;

class ModesTest : public SessionTest {
 protected:
  void SetUp() override {
    switches.postLaunch = true;
    Arrange([](PlayerProgress& progress) {
      progress.Stage = 10;
      progress.Round = 2;
      progress.AttackLevel = 20;
      progress.Gems = 0;
    });
    game->UnequipWeapon(1);
    game->ChallengeCleared.Subscribe([this](int gems, int bonus) { clears.emplace_back(gems, bonus); });
  }

  // The clock is set to zero only after any transition has ended, and the single step then lets
  // the game act on it.
  void RunOutOfTime() {
    RunUntil([&] { return !game->IsTransitioning(); });
    game->Features().state.Round.Time = 0;
    Step();
  }

  // Stage 10 and round 2 are SetUp's values, so a side run that moved the main climb would fail
  // here.
  void ExpectReturnToTheClimb() {
    RunUntil([&] { return game->Mode() == RunMode::Main && !game->IsTransitioning(); }, 2);
    EXPECT_EQ(std::pair(PublisherAnalytics::Stage(), PublisherAnalytics::Round()), std::pair(10, 2));
  }

  // Gems and bonus of each announced clear, in order. It stays empty when a challenge is lost,
  // left or not saved.
  std::vector<std::pair<int, int>> clears;
};

TEST_F(ModesTest, AWonChallengePaysAndLeavesABonusForAnAd) {
  const int reward = SoftLaunchContent::ChallengeGemReward(1);
  const int bonus = game->ChallengeRewardedBonus(1);
  ASSERT_TRUE(game->StartChallenge());
  // The chain is false only if all four calls refuse, and a refusal lets the next one run.
  // ExitChallenge is refused this early, though it works half a second into a challenge.
  EXPECT_FALSE(game->ExitChallenge() || game->StartChallenge() || game->PerformRebirth() || game->StartBossRaid());
  RunFor(0.5);
  EXPECT_EQ(game->EnemiesRemaining(), SoftLaunchContent::ChallengeEnemyCount(1));

  WinRound();
  ExpectReturnToTheClimb();
  EXPECT_THAT(clears, ElementsAre(std::pair(reward, bonus)));
  EXPECT_EQ(Saved().ChallengeLevel, 2);
  EXPECT_TRUE(Saved().HasClearedFirstChallenge);

  Outcomes outcomes;
  // An unwatched ad pays nothing but leaves the bonus open, so the second request is accepted and
  // pays. The third finds nothing left and still answers its listener with false.
  for (const bool watched : {false, true}) {
    ASSERT_TRUE(game->RequestChallengeRewardedBonus(outcomes.Listener()));
    ads.Answer(watched);
  }
  EXPECT_FALSE(game->RequestChallengeRewardedBonus(outcomes.Listener()));
  EXPECT_THAT(outcomes, ElementsAre(false, true, false));
  EXPECT_EQ(Saved().Gems, reward + bonus);
}

TEST_F(ModesTest, WithoutAdsTheBonusComesWithTheReward) {
  Progress().AdsRemoved = true;
  game->StartChallenge();
  WinRound();
  ExpectReturnToTheClimb();

  const int reward = SoftLaunchContent::ChallengeGemReward(1);
  EXPECT_THAT(clears, ElementsAre(std::pair(reward, 0)));
  // The whole multiplied reward arrives at once, so the event names a bonus of 0 and nothing is
  // left pending.
  EXPECT_EQ(Progress().Gems, reward * game->ChallengeRewardedMultiplier());
  EXPECT_EQ(game->PendingChallengeBonusGems(), 0);
}

TEST_F(ModesTest, AChallengeThatIsLostLeftOrNotSavedChangesNothing) {
  game->StartChallenge();
  RunOutOfTime();
  ExpectReturnToTheClimb();
  EXPECT_THAT(TakeToasts(), ElementsAre(StartsWith("도전 1"), "시간 초과 · 라운드 재시작", "도전 실패 · 손실 없음"));

  game->StartChallenge();
  RunFor(0.5);
  EXPECT_TRUE(game->ExitChallenge());
  ExpectReturnToTheClimb();

  game->StartChallenge();
  WinRound();
  // The round is already won when the disk breaks, so it is the payout's save that fails. Level
  // and gems must stay at 1 and 0, and no clear may be announced.
  BreakDisk();
  ExpectReturnToTheClimb();
  HealDisk();
  EXPECT_EQ(TakeToasts().back(), "도전 보상을 저장하지 못했습니다");
  EXPECT_EQ(std::pair(Progress().ChallengeLevel, Progress().Gems), std::pair(1, 0));
  EXPECT_THAT(clears, IsEmpty());

  // SetUp's attack level of 20 was enough to enter; 0 is refused.
  Progress().AttackLevel = 0;
  EXPECT_FALSE(game->StartChallenge());
}

TEST_F(ModesTest, ASavedChallengeBringsItsCrowdUpToTheMostTheGameHolds) {
  // The shipped table's challenge at 996 brings 2000 monsters, the most the game holds.
  const std::tuple<int, int, int> levelPlayedAndCrowd[] = {{40, 40, 88}, {std::numeric_limits<int>::max(), 996, 2000}};
  for (const auto& [saved, played, crowd] : levelPlayedAndCrowd) {
    SCOPED_TRACE(saved);
    PlayerProgress record = Saved();
    record.ChallengeLevel = saved;
    // The edited record is written between Restart and Start, so that the new game loads it.
    Restart();
    dataFolder.Write("user-data.json", WriteProgressJson(record));
    Start();

    ASSERT_TRUE(game->StartChallenge());
    EXPECT_EQ(game->EnemiesRemaining(), crowd);
    RunFor(3);
    EXPECT_EQ(game->Features().state.Round.ChallengeTargetCount, crowd);
    // Level 40 is played as stored, while the largest int is brought down to 996 in the record
    // itself.
    EXPECT_EQ(Progress().ChallengeLevel, played);
    RunOutOfTime();
    ExpectReturnToTheClimb();
  }
}

TEST_F(ModesTest, TheMinePaysAsOreBreaksAndNeverRunsOut) {
  Progress().MineTickets = 1;
  ASSERT_TRUE(game->RunDiamondMine());
  RunFor(0.4);
  for (int wave = 0; wave < 2; ++wave) {
    ASSERT_EQ(game->EnemiesRemaining(), 12);
    KillEveryone();
  }
  // Two waves of 12 make 24 blocks, so the bounds ask for an average of more than one and less
  // than three gems a block. The gems are in the record before the run has ended.
  const int gems = game->CurrentMineReward();
  EXPECT_TRUE(gems > 24 && gems < 72) << gems;
  EXPECT_EQ(std::pair(Progress().Gems, Progress().Coins), std::pair(gems, std::int64_t{0}));

  RunOutOfTime();
  ExpectReturnToTheClimb();
  EXPECT_EQ(std::pair(Saved().LastMineReward, Saved().SeasonXp), std::pair(gems, 15));
  // The only ticket went on the first run.
  EXPECT_FALSE(game->RunDiamondMine());
}

TEST_F(ModesTest, EachWaveOfOreComesInAsFarAheadAsTheFirst) {
  Progress().EquippedWeaponIds.fill(PlayerProgress::NoWeapon);
  ASSERT_TRUE(game->RunDiamondMine());
  // Returns a copy of the list, so that a loop over it is not disturbed when blocks die.
  const auto ore = [&] { return *game->Features().state.Enemies; };
  RunUntil([&] { return !ore().empty(); });
  // Needs at least one block on the field, since the minimum of an empty range is undefined.
  const auto nearestAhead = [&] {
    return std::ranges::min(
        ore() | std::views::transform([&](const auto& block) { return block->GroundPoint().z - game->PlayerDepth(); }));
  };
  const double first = nearestAhead();
  // The first gap must be well beyond the standoff depth, or the player would have no real walk to
  // make and the later waves would prove little.
  ASSERT_GT(first, EnemyActor::CloseStandoffDepth + 10);

  for (int wave = 0; wave < 3; ++wave) {
    // The farthest block is spared, so that the player walks up to it before the wave is cleared.
    EnemyList field = ore();
    const auto farthest = std::ranges::max(field, {}, [](const auto& block) { return block->GroundPoint().z; });
    for (const auto& block : field) {
      if (block != farthest) block->TakeDamage(block->HealthValue(), false);
    }
    RunUntil([&] { return game->Features().state.Enemies->size() == 1 && !game->Features().state.Round.IsAdvancing; });
    KillEveryone();
    EXPECT_NEAR(nearestAhead(), first, 0.5) << wave;
  }
}

TEST_F(ModesTest, AHitOnOreShowsTheOneDamageItTakes) {
  Progress().EquippedWeaponIds.fill(PlayerProgress::NoWeapon);
  ASSERT_TRUE(game->RunDiamondMine());
  RunFor(0.4);
  EnemyActor& block = *game->Features().state.Enemies->front();
  // The huge hit empties the block, yet the label must read 1, the damage ore really takes.
  block.TakeDamage(InfiniteNumber::FromDouble(690240), true);
  EXPECT_EQ(block.HealthValue(), InfiniteNumber::Zero);

  const auto labels = SoftLaunchBattleView::Instance()->GetNode().GetAllInChildren<TextLabel>();
  const auto damage =
      std::ranges::find(labels, "Damage", [](const TextLabel* label) { return label->GetNode().Name(); });
  ASSERT_NE(damage, labels.end());
  EXPECT_EQ((*damage)->Text(), "1");
}

TEST_F(ModesTest, GemsFromTheMineSurviveAFailedSaveAtItsEnd) {
  game->RunDiamondMine();
  RunFor(0.4);
  KillEveryone();
  BreakDisk();
  RunOutOfTime();
  HealDisk();
  EXPECT_THAT(TakeToasts().back(), StartsWith("광산 보상을 저장하지 못했습니다"));

  // The gems were credited as the ore broke, so a later save still stores them. Only the
  // end-of-run entry is lost, and LastMineReward stays 0.
  RunFor(5);
  EXPECT_EQ(std::pair(Saved().Gems, Saved().LastMineReward), std::pair(game->CurrentMineReward(), 0));
}

TEST_F(ModesTest, ARaidCostsItsTicketWonOrLost) {
  Progress().BossRaidLevel = 4;
  Progress().BossRaidTickets = 2;
  ASSERT_TRUE(game->StartBossRaid());
  RunFor(0.46);
  const double distance = game->Features().state.Enemies->at(0)->GroundPoint().z - game->PlayerDepth();
  EXPECT_NEAR(distance, SoftLaunchContent::Rules().BossSpawnDepth + 7.4, 0.5);

  // One below the limit, so the 7500 coins of the raid must stop at the maximum instead of
  // overflowing. The toast still names the full amount.
  Progress().Coins = std::numeric_limits<std::int64_t>::max() - 1;
  WinRound();
  ExpectReturnToTheClimb();
  EXPECT_THAT(TakeToasts(), ElementsAre("보스 레이드 4", "보스 격파 · 코인 +7500 / 다이아 +60"));
  EXPECT_EQ(Saved().Coins, std::numeric_limits<std::int64_t>::max());

  ASSERT_TRUE(game->StartBossRaid());
  RunOutOfTime();
  ExpectReturnToTheClimb();
  EXPECT_EQ(TakeToasts().back(), "보스 레이드 실패");
  // The win raised the level from 4 to 5 and the loss left it there. Both tickets are now spent,
  // so a third start is refused.
  EXPECT_EQ(std::pair(Saved().BossRaidLevel, Saved().BossRaidBestLevel), std::pair(5, 4));
  EXPECT_FALSE(game->StartBossRaid());
}

}  // namespace
}  // namespace cindervale::test
