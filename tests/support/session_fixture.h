#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/load_plan.h"
#include "content/shared/player_progress.h"
#include "content/soft_launch_content.h"
#include "session/cindervale_game.h"
#include "support/content_fixture.h"
#include "support/fake_leaderboard_backend.h"
#include "support/fake_ports.h"
#include "support/faulty_file_system.h"

namespace cindervale::test {

/// The real game in Korean, with no screen and with fakes for ads, the store and the leaderboard.
/// Every toast that a test provokes must also have an English text.
class SessionTest : public ContentTest {
 protected:
  using Change = std::function<void(content::PlayerProgress&)>;

  void TearDown() override;

  /// Starts the game and runs its first frame. A game that runs quits first, and stays closed for `secondsAway`.
  void Start(double secondsAway = 0);
  /// Changes the record, saves it and starts its round. Starts the game first if need be.
  void Arrange(const Change& change);
  /// From the next start on, the one-time products have to be bought.
  void SellPaidFeatures();

  content::PlayerProgress& Progress() const { return game->Progress(); }
  /// What the save file holds.
  content::PlayerProgress Saved() const;
  /// The toasts since the last take.
  std::vector<std::string> TakeToasts() { return std::exchange(_toasts, {}); }

  /// Kills whoever is on the field, and runs until they have reported it.
  void KillEveryone();
  /// Kills until nobody is left to come.
  void WinRound();
  /// Runs until the condition holds. Throws if it does not within that time.
  void RunUntil(const std::function<bool()>& condition, double mostSeconds = 60);

  /// Until `HealDisk`, every save fails.
  void BreakDisk() { _disk.Fail(FileOperation::Write, "user-data"); }
  /// Also forgives the errors that the failed saves logged.
  void HealDisk();
  /// From now on a save larger than that is refused as one the game could not read back.
  void LimitReads(std::int64_t bytes) { _disk.LimitReads(bytes); }

  app::GameSwitches switches{.builtUi = true};
  FakeAdPlayer ads;
  FakeStore store;
  /// Null for a game without an online ranking.
  std::shared_ptr<FakeLeaderboardBackend> leaderboard;
  engine::Handle<session::CindervaleGame> game;

 private:
  FaultyFileSystem _disk;
  std::vector<std::string> _toasts;
};

}  // namespace cindervale::test
