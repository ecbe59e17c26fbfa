/*
 * Takes the session through loading, saving, pausing, quitting, restarting and reloading, and
 * checks what survives in the record. Failures are staged by breaking the disk or limiting reads,
 * and healed before the saved record is read back. The tests of timers run long stretches of
 * frames, while those of outside services hold back an answer and deliver it at a chosen moment.
 */
#include "content/local_save_service.h"
#include "engine/core/errors.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "session/session_features.h"
#include "support/session_fixture.h"

namespace cindervale::test {
namespace {

using namespace session;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::SizeIs;

using LifecycleTest = SessionTest;

TEST_F(LifecycleTest, ASceneThatLacksAPartSaysWhich) {
  for (const auto& [part, complaint] : {std::pair("MainCamera", "authored Main Camera"),
                                        {"World", "World hierarchy"},
                                        {"Sun", "Directional Light"},
                                        {"Road", "Stage1EnvironmentStreamer"}}) {
    Restart();
    LoadPlan plan = app::MakeLoadPlan();
    // The part is renamed and switched off, so it can be found neither by name nor as an active
    // object.
    plan.editScene = [part = part](Node& scene) {
      Node& node = *scene.FindDescendant(part);
      node.SetName("Gone");
      node.SetActive(false);
    };
    EXPECT_THAT(MessageThrown<InvalidOperationError>([&] { runtime->Load(plan); }), HasSubstr(complaint));
    EXPECT_THAT(log.TakeErrors(), IsEmpty()) << "the one who started the game reports it";
  }
}

TEST_F(LifecycleTest, ManyChangesInAFrameAreOneEvent) {
  Arrange([](PlayerProgress& progress) { progress.Coins = 10'000; });
  // Lets the event caused by arranging the record pass before the listener is added.
  Step();
  int events = 0;
  game->StateChanged.Subscribe([&] { ++events; });

  game->BuyUpgrade(UpgradeKind::Attack);
  game->BuyUpgrade(UpgradeKind::Income);
  // Purchases only mark the state as changed, and the step raises one event for both. The save and
  // the step after it change nothing and raise none.
  Step();
  game->SaveProgress();
  Step();
  EXPECT_EQ(events, 1);
}

TEST_F(LifecycleTest, TheAutosaveWaitsFiveSecondsAndAfterAFailureFiveMore) {
  Start();
  // The autosave runs on unscaled time, so stopping game time holds the play still while its timer
  // goes on.
  Time::SetScale(0);
  Progress().Gems = 77;
  game->Features().state.Saver.MarkDirty();
  RunFor(4.9);
  BreakDisk();
  // The span from 4.9 to 15.1 seconds holds the attempts at 5, 10 and 15, hence three errors. The
  // next is due at 20, so nothing is saved at 19.9 and all is at 20.1.
  RunFor(10.2);
  EXPECT_THAT(log.TakeErrors(), SizeIs(3));
  HealDisk();
  EXPECT_NE(Saved().Gems, 77);
  EXPECT_THAT(TakeToasts(), IsEmpty());

  RunFor(4.8);
  EXPECT_NE(Saved().Gems, 77);
  RunFor(0.2);
  EXPECT_EQ(Saved().Gems, 77);
}

TEST_F(LifecycleTest, AnAutosaveTooLargeToSaveIsShownOnceUntilASaveSucceeds) {
  Start();
  Time::SetScale(0);
  for (int episode = 0; episode < 2; ++episode) {
    LimitReads(100);
    game->Features().state.Saver.MarkDirty();
    // Attempts at 5 and 10 seconds log two errors but show one toast. The save that succeeds after
    // the limit is lifted lets the second episode show its own.
    RunFor(10.2);
    EXPECT_THAT(log.TakeErrors(), SizeIs(2));
    EXPECT_THAT(TakeToasts(), ElementsAre("저장하지 못했습니다"));
    LimitReads(engine::MaxReadBytes);
    RunFor(5);
  }
  EXPECT_THAT(TakeToasts(), IsEmpty());

  game->Features().state.Saver.MarkDirty();
  BreakDisk();
  RunFor(5.1);
  HealDisk();
  EXPECT_THAT(TakeToasts(), IsEmpty()) << "a full disk stays silent";
}

TEST_F(LifecycleTest, PausingLosingFocusAndQuittingSave) {
  Start();
  Progress().Gems = 1;
  runtime->SetPaused(true);
  EXPECT_EQ(Saved().Gems, 1);
  Progress().Gems = 2;
  runtime->SetFocused(false);
  EXPECT_EQ(Saved().Gems, 2);
  Progress().Gems = 3;
  // Starting again ends the running session first, and that quit is what saves the 3.
  Start();
  EXPECT_EQ(Progress().Gems, 3);
}

TEST_F(LifecycleTest, AQuitWhoseSaveFailsSaysWhatIsLost) {
  // The disk fails before the first start, so no earlier save exists that the message could point
  // to.
  BreakDisk();
  Start();
  runtime.reset();
  HealDisk();
  EXPECT_THAT(Application::Current().quitFailure, HasSubstr("nothing was saved"));
  EXPECT_THAT(Application::Current().quitFailure, Not(HasSubstr("keeps that save"))) << "there never was a good save";

  Start();
  runtime.reset();
  EXPECT_EQ(Application::Current().quitFailure, "");

  Start();
  // Read while the session still runs. The message names this file because the earlier good save
  // is still in it, without the 5 gems.
  const std::string save = LocalSaveService::SaveFilePath();
  Progress().Gems = 5;
  BreakDisk();
  runtime.reset();
  HealDisk();
  EXPECT_THAT(Application::Current().quitFailure, HasSubstr(save));
  Start();
  EXPECT_NE(Progress().Gems, 5);
  EXPECT_EQ(Application::Current().quitFailure, "");
}

TEST_F(LifecycleTest, ARestartCarriesOnAndPaysForTheTimeAway) {
  Arrange([](PlayerProgress& progress) {
    progress.Stage = 2;
    progress.Round = 3;
  });
  // An hour away at one gem a minute fills the bank with 60.
  Start(3600);

  EXPECT_EQ(PublisherAnalytics::Stage(), 2);
  EXPECT_EQ(PublisherAnalytics::Round(), 3);
  EXPECT_GT(LocalSaveService::PendingOfflineReward().GrossCoins, 0);
  RunFor(1.1);
  EXPECT_EQ(game->AutoGemBankAmount(), 60);
}

TEST_F(LifecycleTest, ReloadingDropsWhatWasNotSavedAndEndsAChallenge) {
  Arrange([](PlayerProgress& progress) { progress.AttackLevel = 20; });
  ASSERT_TRUE(game->StartChallenge());
  // Changed only in memory, so reading the record back from disk loses it.
  Progress().Gems = 999;

  EXPECT_TRUE(game->ReloadProgress());
  RunFor(1);
  EXPECT_NE(Progress().Gems, 999);
  EXPECT_EQ(game->Mode(), RunMode::Main);
  EXPECT_THAT(TakeToasts(), ElementsAre("저장된 진행 상황을 불러왔습니다"));
}

TEST_F(LifecycleTest, OnlySavedProgressIsSyncedAndTheServersNicknameIsKept) {
  leaderboard = std::make_shared<FakeLeaderboardBackend>();
  Start();
  EXPECT_THAT(leaderboard->calls, ElementsAre("signin", "submit 1-1"));
  EXPECT_EQ(Saved().Nickname, "고양이");

  Time::SetScale(0);
  Progress().MaxStage = 9;
  leaderboard->profile.Nickname = "UNKNOWN";
  // The progress has to be saved before it is submitted. With the save failing, this sync adds no
  // call, and the one 30 seconds later submits the new stage.
  BreakDisk();
  RunFor(31);
  HealDisk();
  EXPECT_THAT(leaderboard->calls, SizeIs(2));
  EXPECT_THAT(TakeToasts(), ElementsAre("저장하지 못했습니다"));

  RunFor(30);
  EXPECT_EQ(leaderboard->calls.back(), "submit 9-1");
  EXPECT_EQ(Progress().Nickname, "고양이");

  EXPECT_TRUE(game->ChangeNicknameAsync("나비").Result());
  EXPECT_EQ(Saved().Nickname, "나비");
  leaderboard->FailNextWith("NicknameDuplicate");
  EXPECT_FALSE(game->ChangeNicknameAsync("야옹").Result());
  EXPECT_THAT(TakeToasts(), ElementsAre("닉네임을 변경했습니다", "이미 사용 중인 닉네임입니다"));
}

TEST_F(LifecycleTest, AnswersThatOutliveTheSessionDoNothing) {
  leaderboard = std::make_shared<FakeLeaderboardBackend>();
  Arrange([](PlayerProgress& progress) { progress.PendingChallengeBonus = true; });
  leaderboard->Hold();
  const Task<bool> rename = game->ChangeNicknameAsync("나비");
  ASSERT_TRUE(game->ClaimChallengeRewardedBonus());
  ASSERT_TRUE(game->PurchaseLocalProduct(LocalProductId::GemPackSmall));
  // Taken after the requests are made, so only a late answer could still change it.
  const int gems = Progress().Gems;

  game->Destroy();
  RunFor(0.5);
  ads.Answer(true);
  store.Answer(true);
  leaderboard->Release();

  EXPECT_FALSE(rename.Result());
  EXPECT_EQ(LocalSaveService::Data().Gems, gems);
  // An unconfirmed purchase shows that the late answer was not taken as delivered.
  EXPECT_THAT(store.confirmed, IsEmpty());
}

TEST_F(LifecycleTest, ThePaidFeaturesAreIncludedButNoPurchaseIsMade) {
  SellPaidFeatures();
  Start();
  // A copy, because the next start replaces the session that owns the record.
  const PlayerProgress bare = Progress();
  EXPECT_FALSE(game->IsAttackBuffPermanent() || bare.AutoGemUnlocked);

  // Settings without entries include the paid features, where the ones written before offered them
  // for sale.
  WriteAsset("ProductSettings.json", "{}");
  Start();
  const PlayerProgress& progress = Progress();
  EXPECT_TRUE(game->IsAttackBuffPermanent() && game->IsIncomeBuffPermanent());
  EXPECT_TRUE(progress.AutoGemUnlocked && progress.AutoUpgradeUnlocked && progress.MinePassPurchased);
  EXPECT_FALSE(progress.AdsRemoved || progress.AutoUpgradeEnabled || progress.SeasonVipPurchased);
  EXPECT_NE(Saved().LastAutoGemUtc, "");
  EXPECT_EQ(progress.Gems, bare.Gems);
  EXPECT_THAT(progress.PurchasedProductIds, IsEmpty());

  // Even a saved record without the buff gets it back on reload, so the grant is renewed at each
  // load and not only for a new player.
  Progress().PermanentBuffsUnlocked = false;
  game->SaveProgress();
  game->ReloadProgress();
  EXPECT_TRUE(game->IsAttackBuffPermanent());
}

}  // namespace
}  // namespace cindervale::test
