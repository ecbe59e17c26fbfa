/*
 * Drives the save service through launches, saves and reloads on a disk that can be told to fail,
 * and checks what is left on it. Launch stands for a restart: the runtime state is dropped, so
 * whatever comes back was read from storage. Faults go in through files, while dataFolder looks at
 * the real folder and still works when the service's own reads fail. The common thread is that a
 * save goes to a temporary name first and that no readable progress is lost when a step fails.
 */
#include <filesystem>

#include <nlohmann/json.hpp>

#include "content/local_save_service.h"
#include "content/save/progress_json.h"
#include "engine/core/errors.h"
#include "engine/core/json.h"
#include "engine/io/preferences.h"
#include "support/content_fixture.h"
#include "support/faulty_file_system.h"

namespace cindervale::content {
namespace {

using namespace test;
using namespace testing;

using Saves = LocalSaveService;

constexpr std::string_view File = "user-data.json";
constexpr std::string_view Temporary = "user-data.json.tmp";
// The digits are the fixture's clock, noon on 15 January 2026, so the name stays the same until a
// test advances it.
constexpr std::string_view ReadCopy = "user-data.json.unreadable-read-20260115-120000.json";
constexpr std::string_view Legacy = "Cindervale.SoftLaunch.v1";
/// Stands for the disk's far larger one, which would make the tests slow.
constexpr std::int64_t ReadLimit = 8 << 10;

class SaveService : public ContentTest {
 protected:
  // Dropping the runtime state has to come before the load, or the record in memory could hide
  // what the disk holds.
  PlayerProgress& Launch() {
    Saves::ResetRuntimeState();
    Saves::Load();
    return Saves::Data();
  }

  /// Plays and saves, and answers the file's bytes.
  std::string SaveWithGems(int gems) {
    Launch().Gems = gems;
    EXPECT_TRUE(Saves::Save());
    return dataFolder.Read(File);
  }

  void ExpectLoggedFailures() {
    // Each accepts an empty list, so the check that something was logged has to stand beside it.
    EXPECT_THAT(log.TakeErrors(), AllOf(Not(IsEmpty()), Each(StartsWith("유저 데이터 저장 실패: "))));
  }

  // A fault lasts until Heal unless a count is given. The text argument limits it to paths that
  // contain it.
  FaultyFileSystem files;
};

TEST_F(SaveService, TheFirstLaunchCreatesAPlayerWhomTheNextOneFinds) {
  // Before the first load there is no record to write or replace, so both calls refuse.
  EXPECT_FALSE(Saves::Save());
  EXPECT_FALSE(Saves::Reload());
  const PlayerProgress first = Launch();
  EXPECT_THAT(first.LocalUserId, MatchesRegex("[0-9a-f]{32}"));
  EXPECT_EQ(first.Nickname, "Vantor_" + first.LocalUserId.substr(0, 8));
  EXPECT_EQ(first.LastSeenUtc, "2026-01-15T12:00:00.0000000Z");
  EXPECT_THAT(dataFolder.FileNames(), AllOf(Contains(File), Not(Contains(Temporary))));
  EXPECT_EQ(Saves::SetAsideSave(), "");

  // A byte order mark in front of the JSON must not make the save unreadable.
  dataFolder.Write(File, "\uFEFF" + dataFolder.Read(File));
  EXPECT_TRUE(Launch() == first);
}

TEST_F(SaveService, AFailedSaveLeavesTheFileTheClockAndTheScoresAlone) {
  const std::string saved = SaveWithGems(7);
  const std::string lastSeen = Saves::Data().LastSeenUtc;
  Saves::Data().Stage = 9;
  clock.AdvanceSeconds(5);
  files.Fail(FileOperation::Write);

  EXPECT_FALSE(Saves::Save());
  // The failed reset keeps the live record as well: the save after Heal still reports stage 9.
  EXPECT_FALSE(Saves::ResetToDefaults());
  ExpectLoggedFailures();
  EXPECT_EQ(dataFolder.Read(File), saved);
  EXPECT_FALSE(dataFolder.Has(Temporary));
  // The clock has moved five seconds, but the stamp may advance only with a successful write.
  // Otherwise that time would be lost to the offline reward.
  EXPECT_EQ(Saves::Data().LastSeenUtc, lastSeen);
  EXPECT_EQ(Saves::LastSavedPlayGamesScores(), PlayGamesLeaderboardScores(1, 0));

  files.Heal();
  EXPECT_TRUE(Saves::Save());
  EXPECT_EQ(Saves::LastSavedPlayGamesScores(), PlayGamesLeaderboardScores(9, 0));
  EXPECT_TRUE(Saves::ResetToDefaults());
  EXPECT_EQ(Launch().Stage, 1);
}

TEST_F(SaveService, TheOfflineRewardIsGrantedOnlyOnceItIsSaved) {
  Launch();
  clock.Advance(Duration::FromHours(1));
  files.Fail(FileOperation::Write, {}, 1);
  // The reward's coins would have bought attack levels, so level 0 shows that nothing was granted
  // when the write failed. The hour is still owed and is paid in full at the next launch.
  EXPECT_EQ(Launch().AttackLevel, 0);
  EXPECT_FALSE(Saves::PendingOfflineReward().HasReward());
  ExpectLoggedFailures();

  EXPECT_GT(Launch().AttackLevel, 0);
  EXPECT_EQ(Saves::PendingOfflineReward().Seconds, 3600);

  const std::int64_t coins = Saves::Data().Coins;
  clock.Advance(Duration::FromHours(1));
  EXPECT_TRUE(Saves::Reload());
  EXPECT_FALSE(Saves::PendingOfflineReward().HasReward());
  // The hour that passed before the reload is not paid later either, since the reload has brought
  // the last-seen time up to date.
  EXPECT_EQ(Launch().Coins, coins);
}

TEST_F(SaveService, ALegacySaveMovesToTheFileBeforeItIsDeleted) {
  Preferences::SetString(Legacy, R"({"Gems": 77})");
  // Limited to the save file, and to one failure, so the next launch can finish the move.
  files.Fail(FileOperation::Write, "user-data", 1);
  Launch();
  ExpectLoggedFailures();
  EXPECT_TRUE(Preferences::HasKey(Legacy));

  Launch();
  EXPECT_FALSE(Preferences::HasKey(Legacy));
  // The key is gone by now, so this value can only have come from the file.
  EXPECT_EQ(Launch().Gems, 77);
}

TEST_F(SaveService, AnUnreadableLegacySaveIsSetAsideToo) {
  Preferences::SetString(Legacy, "{");
  Launch();
  EXPECT_EQ(dataFolder.Read(ReadCopy), "{");
  EXPECT_EQ(Saves::SetAsideSave(), dataFolder.PathOf(ReadCopy));
  EXPECT_FALSE(Preferences::HasKey(Legacy));
}

TEST_F(SaveService, EachDamagedFileIsSetAsideOnceAndTheLoadSaysWhere) {
  // A blank file holds nothing worth keeping. The second "{" has the same bytes as the copy
  // already there, so that copy is reused, while other bytes under a taken name get the suffix -2.
  // Five loads therefore leave three copies.
  const std::pair<const char*, std::string_view> damagedAndKept[] = {
      {" \n", ""},
      {"null", "user-data.json.unreadable-parse-20260115-120000.json"},
      {"{", ReadCopy},
      {"{", ReadCopy},
      {R"({"Gems": "many"})", "user-data.json.unreadable-read-20260115-120000-2.json"},
  };
  for (const auto& [damaged, kept] : damagedAndKept) {
    dataFolder.Write(File, damaged);
    EXPECT_FALSE(Launch().Weapons.empty());
    EXPECT_EQ(Saves::SetAsideSave(), kept.empty() ? "" : dataFolder.PathOf(kept)) << damaged;
  }
  EXPECT_EQ(dataFolder.Read("user-data.json.unreadable-parse-20260115-120000.json"), "null");
  EXPECT_EQ(dataFolder.Read(ReadCopy), "{");
  EXPECT_EQ(dataFolder.Read("user-data.json.unreadable-read-20260115-120000-2.json"), R"({"Gems": "many"})");
  EXPECT_THAT(dataFolder.FileNames(), Contains(HasSubstr("unreadable")).Times(3));
}

TEST_F(SaveService, WhatIsNoFileIsSetAsideByRenamingAndTheGameStartsAfresh) {
  const TempFolder outside;
  outside.Write("save", SaveWithGems(7));
  const std::string player = Saves::Data().LocalUserId;
  std::vector<std::string> planted;
  for (const Unreadable thing : EveryUnreadable) {
    // The name has to be free before something else can be planted there.
    std::filesystem::remove(dataFolder.PathOf(File));
    planted.push_back(dataFolder.Plant(thing, File, outside.PathOf("save")));
    // A different player shows that a link at the save's name was not followed, although it leads
    // to a readable save.
    EXPECT_NE(Launch().LocalUserId, player);
    EXPECT_THAT(Saves::SetAsideSave(), StartsWith(dataFolder.PathOf("user-data.json.unreadable-read-")));
    EXPECT_THAT(dataFolder.Describe(File), StartsWith("file of"));
    // A new second gives each set-aside entry a name of its own.
    clock.AdvanceSeconds(1);
  }
  std::vector<std::string> setAside;
  for (const std::string& name : dataFolder.EntryNames()) {
    if (name.starts_with("user-data.json.unreadable-read-")) setAside.push_back(dataFolder.Describe(name));
  }
  EXPECT_THAT(setAside, ElementsAreArray(planted));
  // Setting a link aside must leave the file it points to untouched.
  EXPECT_EQ(ReadProgressJson(outside.Read("save"))->LocalUserId, player);
}

TEST_F(SaveService, ALinkAtTheTemporaryNameIsReplacedNotWrittenThrough) {
  const TempFolder outside;
  outside.Write("target", "outside");
  SaveWithGems(7);
  dataFolder.Plant(Unreadable::LinkOutside, Temporary, outside.PathOf("target"));
  // The write has to replace the link itself. Going through it would put the save into the outside
  // file.
  EXPECT_EQ(ReadProgressJson(SaveWithGems(8))->Gems, 8);
  EXPECT_EQ(outside.Read("target"), "outside");
  EXPECT_FALSE(dataFolder.Has(Temporary));
}

TEST_F(SaveService, AFolderAtTheTemporaryNameIsSetAsideAndTheSavesGoOn) {
  SaveWithGems(7);
  dataFolder.Write(std::string(Temporary) + "/kept", "someone's");
  EXPECT_EQ(ReadProgressJson(SaveWithGems(8))->Gems, 8);
  EXPECT_EQ(ReadProgressJson(SaveWithGems(9))->Gems, 9);

  const std::string setAside = "user-data.json.tmp.set-aside-20260115-120000";
  EXPECT_EQ(dataFolder.Read(setAside + "/kept"), "someone's");
  // Two saves give exactly one warning, as the folder is out of the way after the first.
  EXPECT_THAT(log.Take(LogLevel::Warning), ElementsAre(EndsWith(setAside)));
  EXPECT_FALSE(dataFolder.Has(Temporary));
}

TEST_F(SaveService, NoSaveIsWrittenThatTheGameCouldNotReadBack) {
  files.LimitReads(ReadLimit);
  const std::string saved = SaveWithGems(7);
  PlayerProgress& live = Saves::Data();
  live.SeasonId = "";
  // Each 's' adds one byte to the JSON, so this many bring the save to exactly 8192. One more is
  // refused and must leave the old file alone, and at the limit itself the save still loads.
  const std::int64_t fill = ReadLimit - std::ssize(WriteProgressJson(live));

  live.SeasonId = std::string(fill + 1, 's');
  EXPECT_FALSE(Saves::Save());
  ExpectLoggedFailures();
  EXPECT_EQ(dataFolder.Read(File), saved);
  EXPECT_FALSE(dataFolder.Has(Temporary));

  live.SeasonId.pop_back();
  EXPECT_TRUE(Saves::Save());
  EXPECT_EQ(std::ssize(Launch().SeasonId), fill);
}

TEST_F(SaveService, ACompactSaveThatWouldGrowPastTheLimitIsKeptAsItIs) {
  files.LimitReads(ReadLimit);
  PlayerProgress first = Launch();
  first.SeasonId = "";
  const auto compact = [](const PlayerProgress& progress) { return WriteJson(ParseJson(WriteProgressJson(progress))); };
  // Without its indentation the save is 300 bytes under the limit, but written out in the
  // service's own layout it goes past it.
  first.SeasonId = std::string(ReadLimit - 300 - std::ssize(compact(first)), 's');
  dataFolder.Write(File, compact(first));
  const std::string saved = dataFolder.Read(File);

  // The second start must find the same file and behave as the first did: the record loads, the
  // write fails, and the bytes stay.
  for (int start = 1; start <= 2; ++start) {
    EXPECT_EQ(Launch().SeasonId, first.SeasonId);
    ExpectLoggedFailures();
    EXPECT_EQ(dataFolder.Read(File), saved);
  }
}

TEST_F(SaveService, ABadBalanceTableDoesNotTouchTheSave) {
  const std::string saved = SaveWithGems(7);
  WriteTable("Heroes", "");
  // The fault lies in the table, so the load has to stop before it judges the save damaged and
  // sets it aside.
  EXPECT_THROW(Saves::Load(), FormatError);
  EXPECT_EQ(dataFolder.Read(File), saved);
  EXPECT_FALSE(dataFolder.Has(ReadCopy));
}

TEST_F(SaveService, AFileThatCannotBeCopiedIsRenamed) {
  const std::string saved = SaveWithGems(7);
  files.Fail(FileOperation::Read);
  files.Fail(FileOperation::Copy);
  Launch();
  // The rename keeps the bytes and frees the name, which is why the save below may go ahead.
  EXPECT_EQ(dataFolder.Read(ReadCopy), saved);
  EXPECT_TRUE(Saves::Save());
}

TEST_F(SaveService, AFileThatCannotBeSetAsideIsNeverOverwritten) {
  const std::string saved = SaveWithGems(7);
  files.Fail(FileOperation::Read);
  files.Fail(FileOperation::Copy);
  files.Fail(FileOperation::Move, "unreadable");
  Launch();
  EXPECT_EQ(Saves::SetAsideSave(), "");
  files.Heal();
  // The disk works again, but the file still holds progress that was never read, so saving and
  // resetting both stay blocked. A reload that reads the file lifts the block.
  EXPECT_FALSE(Saves::Save());
  EXPECT_FALSE(Saves::ResetToDefaults());
  ExpectLoggedFailures();
  EXPECT_EQ(dataFolder.Read(File), saved);

  EXPECT_TRUE(Saves::Reload());
  EXPECT_EQ(Saves::Data().Gems, 7);
}

TEST_F(SaveService, AReloadThatFailsChangesNothing) {
  Launch();
  clock.Advance(Duration::FromHours(1));
  PlayerProgress& live = Launch();
  live.Gems = 500;
  const PlayerProgress before = live;
  const auto expectUnchanged = [&] {
    EXPECT_FALSE(Saves::Reload());
    EXPECT_TRUE(Saves::Data() == before);
    // The reward granted at launch has to survive as well, not just the record.
    EXPECT_TRUE(Saves::PendingOfflineReward().HasReward());
  };

  files.Fail(FileOperation::Write, {}, 1);
  expectUnchanged();
  ExpectLoggedFailures();
  for (const char* damaged : {"", "null", "{"}) {
    dataFolder.Write(File, damaged);
    expectUnchanged();
  }
}

TEST_F(SaveService, AReloadThatRenamesTheFileAwayLeavesTheLiveRecordInItsPlace) {
  SaveWithGems(7);
  files.Fail(FileOperation::Read);
  files.Fail(FileOperation::Copy);
  EXPECT_FALSE(Saves::Reload());

  files.Heal();
  // The launch reads from disk, so the live record must have been written under the name the
  // rename left empty.
  EXPECT_EQ(Launch().Gems, 7);
}

TEST_F(SaveService, WithoutAFileAWholeTemporaryFileIsTheSave) {
  const std::string saved = SaveWithGems(7);
  files.Move(Saves::SaveFilePath(), Saves::SaveFilePath() + ".tmp");
  files.Fail(FileOperation::Move, {}, 1);
  EXPECT_EQ(Launch().Gems, 7);
  ExpectLoggedFailures();
  // While the move has not succeeded, the temporary file is the only copy of the progress and has
  // to stay whole.
  EXPECT_EQ(dataFolder.Read(Temporary), saved);

  EXPECT_EQ(Launch().Gems, 7);
  EXPECT_FALSE(dataFolder.Has(Temporary));
}

TEST_F(SaveService, CopiesWhereItCannotRename) {
  Launch();
  files.Fail(FileOperation::Move);
  SaveWithGems(7);
  EXPECT_FALSE(dataFolder.Has(Temporary));
  EXPECT_EQ(Launch().Gems, 7);
}

TEST_F(SaveService, TheTemporaryFileOutlivesACopyThatDiedMidway) {
  const std::string older = SaveWithGems(7);
  Saves::Data().Gems = 8;
  files.Fail(FileOperation::Move);
  files.Fail(FileOperation::Copy, {}, 2);
  EXPECT_FALSE(Saves::Save());
  // Half a file stands for a copy that was cut off. The temporary file now holds the one readable
  // save.
  dataFolder.Write(File, older.substr(0, older.size() / 2));

  files.Fail(FileOperation::Write);
  // This save fails at its first step and must not have given up the temporary file beforehand.
  EXPECT_FALSE(Saves::Save());
  ExpectLoggedFailures();
  EXPECT_EQ(ReadProgressJson(dataFolder.Read(Temporary))->Gems, 8);

  files.Heal();
  // The cut file does not parse, so the load has to turn to the temporary one, which holds the
  // newer 8 gems.
  EXPECT_EQ(Launch().Gems, 8);
  EXPECT_FALSE(dataFolder.Has(Temporary));
}

}  // namespace
}  // namespace cindervale::content
