/*
 * Plays the game on a failing disk, with a clock set years off, and with links and other
 * unreadable things where its files belong. The first fixture arranges a rich save, and its
 * helpers break the disk or move the clock, then compare progress in memory with what the save
 * file holds. The later tests plant something in a data folder, start the game on it, end it with
 * simulation.reset() and then examine the folder. Launch options, planted entries and environment
 * variables must be in place before Start().
 */
#include <filesystem>

#include "content/local_save_service.h"
#include "content/save/progress_json.h"
#include "content/soft_launch_content.h"
#include "playtest/screen_probe.h"
#include "support/both_forms_fixture.h"
#include "support/environment.h"
#include "support/faulty_file_system.h"

namespace cindervale::test {
namespace {

using namespace ui;
using ::testing::AnyOf;
using ::testing::Contains;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

// 1825 days, without leap days, so it lands close to the same calendar date but not on it.
constexpr Duration FiveYears = Duration::FromDays(5 * 365);
constexpr double Hour = 3600;

/// A player with something to lose. The built screen comes with the post-launch features and their calendar.
class BadDiskAndClockTest : public BothFormsTest {
 protected:
  void SetUp() override {
    options.launch.switches.postLaunch = !IsAuthored();
    options.now = ParseInstant("2027-03-01T12:00:00Z").value();
    // Comes after the options, since the tests find the game already running and do not start it
    // first.
    Arrange([](PlayerProgress& progress) {
      progress.Stage = 2;
      progress.Coins = 1'000'000;
      progress.Gems = 700;
      progress.PermanentAttackLevel = 500;
      progress.AutoGemBank = 7;
    });
  }

  std::string SaveFile() const { return dataFolder.Read("user-data.json"); }
  PlayerProgress Saved() const { return ReadProgressJson(SaveFile()).value(); }

  void WaitForText(std::string_view text) {
    SCOPED_TRACE(text);
    const auto shown = [&] {
      // Compares whole texts, so a longer message that contains this one does not count.
      return std::ranges::count(playtest::VisibleTexts(), text, &playtest::VisibleText::text) > 0;
    };
    RunUntil(shown, 120);
  }

  void WaitForAKill() {
    // A rise in coins stands for the kill. The count is copied at the call, so coins earned
    // earlier do not end the wait.
    RunUntil([coins = Progress().Coins] { return Progress().Coins > coins; });
  }

  // Breaks the given disk operations and checks that a change which cannot be saved is undone and
  // reported, that a restart finds the old save, and that saving resumes once the disk heals.
  void SurviveWithout(std::initializer_list<FileOperation> operations) {
    // Read while the disk still works, as the reference for the checks below.
    const std::string file = SaveFile();
    const PlayerProgress saved = Saved();
    FaultyFileSystem disk;
    for (const FileOperation operation : operations) disk.Fail(operation);

    Tap("Upgrade_0");
    WaitForText("강화 결과를 저장하지 못했습니다");
    WaitForText("라운드 진행을 저장하지 못했습니다");
    WaitForText("저장하지 못했습니다");
    // The upgrade and the round stay at their saved values, while coins from kills go on adding up
    // in memory.
    EXPECT_EQ(std::pair(Progress().AttackLevel, Progress().Round), std::pair(saved.AttackLevel, saved.Round));
    EXPECT_GT(Progress().Coins, saved.Coins);

    // An offline reward that cannot be saved is neither paid nor shown.
    Start(Hour);
    // Equal text means that the restart loaded exactly the old save, with no offline reward added
    // to it.
    EXPECT_EQ(WriteProgressJson(Progress()), file);
    Play("wait 1");
    EXPECT_NE(Ui().ActivePopup(), PopupId::Offline);
    WaitForAKill();
    EXPECT_EQ(SaveFile(), file);

    disk.Heal();
    const auto earned = Progress().Coins;
    // Nothing asks for a save here: the game has to write the coins by itself within the time
    // limit.
    RunUntil([&] { return Saved().Coins >= earned; }, 5.1);
    // The final dot matters: it finds leftovers such as user-data.json.tmp but not the save
    // itself.
    EXPECT_THAT(dataFolder.FileNames(), Not(Contains(HasSubstr("user-data.json."))));
    EXPECT_THAT(log.TakeErrors(), Each(AnyOf(HasSubstr("저장 실패"), HasSubstr("could not be saved"))));
  }

  void MoveClock(Duration span) {
    simulation->Clock().Advance(span);
    // Lets the running game go on for a little over a second at the new time before a test looks.
    Play("wait 1.1");
  }

  // Earns and saves once more, then reads the file back, so the checks cover what is on disk and
  // not just in memory.
  void ExpectNothingLostSince(const PlayerProgress& before) {
    WaitForAKill();
    ASSERT_TRUE(Game().SaveProgress());
    const PlayerProgress after = Saved();
    EXPECT_EQ(after.LocalUserId, before.LocalUserId);
    // Pairs compare the stage first: stage 3 round 1 is further than stage 2 round 5.
    EXPECT_GE(std::pair(after.MaxStage, after.MaxRound), std::pair(before.MaxStage, before.MaxRound));
    // Strictly more, because of the kill awaited above.
    EXPECT_GT(after.Coins, before.Coins);
    EXPECT_GE(after.Gems, before.Gems);
    EXPECT_GE(after.AutoGemBank, before.AutoGemBank);
  }
};

TEST_P(BadDiskAndClockTest, AFullFolderIsReportedAndCostsNothingThatWasSaved) {
  SurviveWithout({FileOperation::Write, FileOperation::Append, FileOperation::Copy});
}

TEST_P(BadDiskAndClockTest, AReadOnlyFolderIsReportedAndCostsNothingThatWasSaved) {
  SurviveWithout({FileOperation::Write, FileOperation::OpenWriter, FileOperation::Move, FileOperation::Copy,
                  FileOperation::Delete, FileOperation::CreateFolder});
}

TEST_P(BadDiskAndClockTest, AClockSetBackByYearsTakesNothingAndPaysNothingTwice) {
  ASSERT_GT(Game().ClaimAttendance(), 0);
  ASSERT_TRUE(Game().ClaimSeasonReward(0));
  Progress().SeasonXp = 250;
  Progress().BossRaidTickets = 0;
  // Copied after the claims, so their rewards count among what must not be lost.
  const PlayerProgress before = Progress();

  MoveClock(FiveYears * -1);
  EXPECT_EQ(Game().ClaimAttendance(), 0);
  WaitForText("오늘 출석 보상은 이미 받았습니다");
  EXPECT_EQ(Game().AutoGemBankAmount(), before.AutoGemBank);

  // Starting with a negative absence must not bring up an offline reward.
  Start(-FiveYears.TotalSeconds());
  Play("wait 1");
  EXPECT_EQ(Ui().ActivePopup(), PopupId::None);
  // A gift not yet taken can still be claimed with the clock set back, provided the post-launch
  // features are on.
  EXPECT_EQ(Game().ClaimPremiumSeasonReward(0), !IsAuthored());
  ExpectNothingLostSince(before);

  // Ten years forward undo the two steps of five back, so the day already claimed comes round
  // again and must not pay twice. Nor may the round trip refill the tickets.
  MoveClock(FiveYears * 2);
  EXPECT_FALSE(Game().CanClaimAttendance());
  EXPECT_FALSE(Game().ClaimSeasonReward(0));
  EXPECT_GE(Progress().SeasonXp, before.SeasonXp);
  EXPECT_EQ(Progress().BossRaidTickets, 0);
}

TEST_P(BadDiskAndClockTest, AClockSetForwardByYearsPaysEachGiftOnceAndUpToItsCap) {
  const PlayerProgress before = Progress();

  MoveClock(FiveYears);
  // The bank held 7 gems; five years fill it to its limit and no further.
  EXPECT_EQ(Game().AutoGemBankAmount(), CindervaleGame::AutoGemBankLimit());
  EXPECT_EQ(Game().ClaimAttendance(), SoftLaunchContent::AttendanceRewards()[0]);
  EXPECT_FALSE(Game().CanClaimAttendance());

  Start(FiveYears.TotalSeconds());
  Play("wait 1");
  EXPECT_EQ(Ui().ActivePopup(), PopupId::Offline);
  // Five years are 157,680,000 seconds, of which the cap's minutes are all that count.
  EXPECT_EQ(LocalSaveService::PendingOfflineReward().Seconds, SoftLaunchContent::Rules().OfflineRewardCapMinutes * 60);
  ExpectReadable("Popup_Offline");
  Tap("Popup_Offline/Close");
  ExpectNothingLostSince(before);
}

IN_BOTH_FORMS(BadDiskAndClockTest);

/// Whatever stands where the save or the preferences belong, the game starts on its own data, keeps what it found, and
/// writes nothing outside its folder.
using HostileDataFolder = PlaytestTest;

TEST_F(HostileDataFolder, NeitherStopsNorHoldsTheStartAndWritesNothingOutside) {
  const TempFolder outside;
  outside.Write("target", R"({"Gems": 1})");
  // The time shows up a rewrite that would leave the same bytes.
  const auto written = std::filesystem::last_write_time(outside.PathOf("target"));
  for (const char* name : {"user-data.json", "preferences.json"}) {
    for (const Unreadable thing : EveryUnreadable) {
      SCOPED_TRACE(testing::Message() << name << " " << static_cast<int>(thing));
      const TempFolder folder;
      options.launch.dataFolder = folder.Path();
      const std::string planted = folder.Plant(thing, name, outside.PathOf("target"));
      Start();
      Play("wait 1");
      // Ends the game before the folder is examined and before it goes out of scope.
      simulation.reset();
      EXPECT_THAT(folder.Describe(name), StartsWith("file of"));
      EXPECT_THAT(folder.EntryNames(),
                  Contains(::testing::ResultOf(
                      [&](const std::string& entry) { return entry == name ? "" : folder.Describe(entry); }, planted)));
    }
    const TempFolder folder;
    options.launch.dataFolder = folder.Path();
    const std::string temporary = std::string(name) + ".tmp";
    // Plants the link at the save's temporary name. Writing through it would change the target, so
    // the link must be either gone or still as it was.
    folder.Plant(Unreadable::LinkOutside, temporary, outside.PathOf("target"));
    Start();
    Play("tap Upgrade_0\nwait 6");
    simulation.reset();
    EXPECT_THAT(folder.Describe(temporary), AnyOf("", "link to " + outside.PathOf("target")));
  }
  EXPECT_EQ(outside.Read("target"), R"({"Gems": 1})");
  EXPECT_EQ(std::filesystem::last_write_time(outside.PathOf("target")), written);
  EXPECT_THAT(outside.EntryNames(), ::testing::ElementsAre("target"));
}

/// The player may keep the whole data folder elsewhere through a link; nothing planted inside it redirects a write.
TEST_F(HostileDataFolder, TheDiagnosticsLogGoesToAFolderOfItsOwnAndNotThroughALink) {
  configFolder.Write("NauvoSdkConfigs.json", R"({"publisherDiagnosticsEnabled": true})");
  const TempFolder outside;
  const TempFolder home;
  options.launch.dataFolder = home.PathOf("cindervale");
  // The data folder itself is reached through a link, which is allowed; the PublisherLogs link
  // inside it must not be followed.
  home.Plant(Unreadable::LinkOutside, "cindervale", dataFolder.Path());
  const std::string planted = dataFolder.Plant(Unreadable::LinkOutside, "PublisherLogs", outside.Path());
  Start();
  Play("wait 1");
  simulation.reset();

  EXPECT_THAT(outside.EntryNames(), ::testing::IsEmpty());
  EXPECT_THAT(dataFolder.Describe("user-data.json"), StartsWith("file of"));
  EXPECT_EQ(dataFolder.Describe("PublisherLogs"), "folder");
  EXPECT_THAT(FileSystem::Disk().ListFiles(dataFolder.PathOf("PublisherLogs")),
              ElementsAre(Field(&FileEntry::Name, StartsWith("nauvo-"))));
  std::vector<std::string> entries;
  for (const std::string& name : dataFolder.EntryNames()) entries.push_back(dataFolder.Describe(name));
  // PublisherLogs is a real folder by now, so the planted link must have been kept under another
  // name.
  EXPECT_THAT(entries, Contains(planted));
  EXPECT_THAT(log.Take(LogLevel::Warning), Contains(HasSubstr("PublisherLogs was a link or no folder")));
}

TEST_F(HostileDataFolder, ARemoteConfigurationThatIsNoFileSaysWhyAndGivesTheDefaults) {
  const TempFolder outside;
  // If this were read through the link, the popup would open and the tap below would succeed
  // instead of throwing.
  outside.Write("target", R"({"SHOW_PRIVACY_POLICY_POPUP_ON_START": true})");
  for (const Unreadable thing : EveryUnreadable) {
    const TempFolder folder;
    options.launch.dataFolder = folder.Path();
    const std::string planted = folder.Plant(thing, "remote-config.json", outside.PathOf("target"));
    Start();
    Play("wait 1");
    EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr("remote-config.json"))) << planted;
    EXPECT_ANY_THROW(Play("tap NauvoPrivacyPolicyPopup/AgreeAll")) << planted;
    simulation.reset();
    // Unlike the save, this entry is left where it is, unchanged.
    EXPECT_EQ(folder.Describe("remote-config.json"), planted);
  }
}

/// The folder the game keeps its data in when none is named is named to the player as a folder given to it is: from
/// the root, without the "." parts and doubled slashes that lead nowhere else.
using DefaultDataFolder = PlaytestTest;

TEST_F(DefaultDataFolder, IsNamedInTheNoticeWithoutDotsOrDoubledSlashes) {
  const std::string root = dataFolder.Path();
  const struct {
    std::string dataHome;
    std::string home;
    std::string named;
  } cases[] = {
      {root + "//games/./data", "/nowhere", root + "/games/data/cindervale/"},
      {"", root + "/./cat//", root + "/cat/.local/share/cindervale/"},
  };
  options.launch.dataFolder = "";
  for (const auto& [dataHome, home, named] : cases) {
    SCOPED_TRACE(dataHome + " " + home);
    const Environment environment{{"XDG_DATA_HOME", dataHome.c_str()}, {"HOME", home.c_str()}};
    // Cutting off the root and its slash leaves a path such as games/data/cindervale/ inside the
    // test's folder. The broken save there brings up the notice that names the folder.
    dataFolder.Write(named.substr(root.size() + 1) + "user-data.json", "{ broken");
    Start();
    Play("wait 0.4");
    const std::vector<playtest::VisibleText> texts = playtest::VisibleTexts();
    const auto folder =
        std::ranges::find_if(texts, [](const auto& text) { return text.path.ends_with("/SaveNoticeFolder"); });
    // Must stop the test here, as the next line reads through the iterator.
    ASSERT_NE(folder, texts.end());
    EXPECT_EQ(folder->text, named);
    simulation.reset();
  }
}

}  // namespace
}  // namespace cindervale::test
