/*
 * Runs the real game session with fakes installed before the scene loads and the plan's steps
 * after it removed, and drives it frame by frame through rounds, saves and restarts. Arranged
 * records go through the game's own save. Toasts gather in one list until a test takes them.
 */
#include "support/session_fixture.h"

#include "content/lan.h"
#include "content/local_save_service.h"
#include "content/save/progress_json.h"
#include "engine/scene/scene.h"
#include "ports/port_statics.h"
#include "session/session_features.h"
#include "world/enemies/enemy_actor.h"

namespace cindervale::test {

using namespace session;

void SessionTest::TearDown() {
  ContentTest::TearDown();
  ResetPortStatics();
}

void SessionTest::Start(double secondsAway) {
  Restart();
  // Moved between quitting and loading, so that the game finds this time already past when it
  // starts.
  clock.AdvanceSeconds(secondsAway);

  LoadPlan plan = app::MakeLoadPlan(switches);
  plan.beforeScene.push_back([this] {
    SessionCompanions::Reset();
    OnlineLeaderboardService::BackendFactory = [this] { return leaderboard; };
    RewardedAdService::Install(&ads);
    InAppPurchaseService::Install(&store);
    Lan::SetLanguage(GameLanguage::Korean, false);
  });
  plan.afterScene.clear();
  runtime->Load(plan);

  game = Scene::Find<CindervaleGame>();
  game->ToastRequested.Subscribe([this](const std::string& message, Color) {
    // A message whose English lookup still holds Korean counts as untranslated.
    EXPECT_FALSE(Lan::ContainsKorean(Lan::GetForLanguage(message, GameLanguage::English))) << message;
    _toasts.push_back(message);
  });
  Step();
}

void SessionTest::Arrange(const Change& change) {
  if (!game) Start();
  change(Progress());
  Progress().RecordBestProgress();
  ASSERT_TRUE(game->SaveProgress());
  game->Features().options.ResumeFromRecord();
  // Drops the toasts that the arranging provoked, so that the test sees only its own.
  TakeToasts();
}

void SessionTest::SellPaidFeatures() { WriteAsset("ProductSettings.json", R"({"includePaidFeatures": false})"); }

PlayerProgress SessionTest::Saved() const {
  // Reads from the disk itself, so scripted faults and the read limit do not apply.
  return ReadProgressJson(FileSystem::Disk().Read(LocalSaveService::SaveFilePath())).value();
}

void SessionTest::KillEveryone() {
  // A copy, so that enemies leaving the list as they die cannot disturb the loop or the wait
  // below.
  const EnemyList doomed = *game->Features().state.Enemies;
  for (const auto& enemy : doomed) enemy->TakeDamage(enemy->HealthValue(), false);
  RunUntil([&] {
    return std::ranges::none_of(doomed, [&](const auto& e) { return game->Features().state.IsListed(e.Get()); });
  });
}

void SessionTest::WinRound() {
  // A transition still under way has to end first, or the loop below would stop at once with
  // nothing won.
  RunUntil([&] { return !game->IsTransitioning(); });
  while (!game->IsTransitioning()) {
    // Reinforcements come only once the wave has been reached.
    game->Features().state.Round.WaveEngaged = true;
    game->EnemiesRemaining() > 0 ? KillEveryone() : Step();
  }
}

void SessionTest::RunUntil(const std::function<bool()>& condition, double mostSeconds) {
  for (double waited = 0; !condition(); waited += FrameSeconds) {
    if (waited > mostSeconds) throw std::runtime_error("The game never got there.");
    Step();
  }
}

void SessionTest::HealDisk() {
  _disk.Heal();
  // `Each` accepts an empty list, so this also passes when no save failed. An error without this
  // text fails the test.
  EXPECT_THAT(log.TakeErrors(), ::testing::Each(::testing::HasSubstr("유저 데이터 저장 실패")));
}

}  // namespace cindervale::test
