/*
 * Tests the diagnostics log: where it is kept, which old logs survive, how text is cut and when
 * logging stops. Start opens a new log in the given folder, Write adds one JSON object per line,
 * and DiagnosticLines reads them back as kind and detail. The last test starts the whole SDK and
 * checks what its recorder writes. Neither a failing disk nor odd text may disturb the caller.
 */
#include <filesystem>

#include "ports/publisher_analytics.h"
#include "publisher_fixture.h"
#include "support/faulty_file_system.h"

namespace cindervale::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsSupersetOf;
using ::testing::Not;
using ::testing::StartsWith;

class DiagnosticsTest : public PublisherTest {
 protected:
  const std::string folder = JoinPath(dataFolder.Path(), "PublisherLogs");
};

TEST_F(DiagnosticsTest, KeepsTheFourLatestLogsAndOtherFiles) {
  FileSystem::Disk().CreateFolder(folder);
  FileSystem::Disk().Write(JoinPath(folder, "notes.jsonl"), "");
  // Backdating makes old1 the youngest and old7 the oldest. Start keeps four of them beside the
  // log it opens and deletes old5 to old7; notes.jsonl lacks the nauvo- prefix and is left alone.
  for (int hoursOld = 1; hoursOld <= 7; ++hoursOld) {
    const std::string path = JoinPath(folder, Format("nauvo-old{0}.jsonl", hoursOld));
    FileSystem::Disk().Write(path, "");
    std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) - std::chrono::hours(hoursOld));
  }
  NauvoDiagnostics::Start(folder);

  std::vector<std::string> names;
  for (const FileEntry& file : FileSystem::Disk().ListFiles(folder)) names.push_back(file.Name);
  EXPECT_THAT(names, ElementsAre(StartsWith("nauvo-20260115-120000-"), "nauvo-old1.jsonl", "nauvo-old2.jsonl",
                                 "nauvo-old3.jsonl", "nauvo-old4.jsonl", "notes.jsonl"));
}

TEST_F(DiagnosticsTest, WritesIntoAFolderOfItsOwnAndSetsAsideWhateverStandsInItsPlace) {
  // Plant gets this folder as a place beyond the data folder. If it stays empty, no log was
  // written through to it.
  const TempFolder outside;
  for (const Unreadable thing : EveryUnreadable) {
    SCOPED_TRACE(static_cast<int>(thing));
    const TempFolder data;
    const std::string planted = data.Plant(thing, "PublisherLogs", outside.Path());
    NauvoDiagnostics::Start(data.PathOf("PublisherLogs"));
    NauvoDiagnostics::Write("kind", "detail");
    EXPECT_TRUE(NauvoDiagnostics::Enabled());
    const std::string log = std::filesystem::path(NauvoDiagnostics::LogPath()).filename();
    EXPECT_THAT(data.Describe("PublisherLogs/" + log), StartsWith("file of"));

    std::vector<std::string> entries;
    for (const std::string& name : data.EntryNames()) entries.push_back(name + ": " + data.Describe(name));
    // A real folder is used as it stands. Anything else is moved aside under a name with the time,
    // and keeps its description.
    if (thing == Unreadable::Folder) {
      EXPECT_THAT(entries, ElementsAre("PublisherLogs: folder"));
    } else {
      EXPECT_THAT(entries, ElementsAre("PublisherLogs: folder", "PublisherLogs.set-aside-20260115-120000: " + planted));
    }
  }
  NauvoDiagnostics::Stop();
  EXPECT_THAT(outside.EntryNames(), ::testing::IsEmpty());
}

TEST_F(DiagnosticsTest, CutsBetweenCharactersAndSurvivesBadText) {
  NauvoDiagnostics::Start(folder);
  // The cat takes two UTF-16 units, the 1500th and 1501st, so a cut after 1500 would split it. The
  // whole character is dropped instead.
  NauvoDiagnostics::Write("long", std::string(1499, 'a') + "🐈 and more");
  // 0xFF is not valid UTF-8 and comes back as U+FFFD. The newline has to be escaped, since a raw
  // one would split the entry in two.
  NauvoDiagnostics::Write("bad", "\xFF\"\n");
  NauvoDiagnostics::Write("empty");
  EXPECT_THAT(DiagnosticLines(), ElementsAre("long: " + std::string(1499, 'a'), "bad: \uFFFD\"\n", "empty: "));
  EXPECT_THAT(FileSystem::Disk().Read(NauvoDiagnostics::LogPath()),
              HasSubstr(R"({"utc":"2026-01-15T12:00:00.0000000Z","kind":"empty","detail":""})"));
}

TEST_F(DiagnosticsTest, EndsWithAMarkerAtItsSizeInBytes) {
  std::string korean;
  // Each character takes three bytes in UTF-8, so 1300 lines hold 5,850,000 bytes of text, past
  // the limit of 5,242,880. Counted in characters they would come to 1,950,000 and the log would
  // stay open.
  for (int i = 0; i < 1500; ++i) korean += "냥";
  NauvoDiagnostics::Start(folder);
  for (int i = 0; i < 1300; ++i) NauvoDiagnostics::Write("filler", korean);

  const std::string file = FileSystem::Disk().Read(NauvoDiagnostics::LogPath());
  const std::string marker = "{\"kind\":\"log_limit_reached\"}\n";
  EXPECT_FALSE(NauvoDiagnostics::Enabled());
  EXPECT_EQ(file.find(marker), file.size() - marker.size());
  EXPECT_LE(file.size() - marker.size(), 5'242'880u);
  // A line takes 4500 bytes of text plus its JSON, so the log closed with less than about one line
  // to spare.
  EXPECT_GT(file.size(), 5'242'880u - 4600);
}

TEST_F(DiagnosticsTest, AFailingDiskClosesTheLogQuietly) {
  for (const FileOperation operation :
       {FileOperation::CreateFolder, FileOperation::OpenWriter, FileOperation::Append}) {
    FaultyFileSystem disk;
    disk.Fail(operation);
    NauvoDiagnostics::Start(folder);
    NauvoDiagnostics::Write("kind", "detail");
    EXPECT_FALSE(NauvoDiagnostics::Enabled());
  }
}

TEST_F(DiagnosticsTest, TheRecorderRunsOnlyWhenConfiguredAndKeepsSecretsOut) {
  StartSdk();
  EXPECT_FALSE(FileSystem::Disk().Exists(folder));

  Quit();
  Configs().publisherDiagnosticsEnabled = true;
  Configs().eventId_play_end.clear();
  StartSdk();
  PublisherAnalytics::BeginRound(1, 2);
  PublisherAnalytics::EndRound("win");
  // The message speaks of both a timeout and a token. The log keeps the reason token_rejected and
  // leaves the text out.
  attribution->config.EventFailed({"id", true, "Timeout with secret TOKEN"});
  Log::Warning("secret");
  Log::Error("secret");
  log.TakeErrors();
  RunFor(30);
  // Pausing stops the health lines: 60 s are run, but one line is written, for the first 30.
  runtime->SetPaused(true);
  RunFor(30);

  const std::vector<std::string> lines = DiagnosticLines();
  const char* const health =
      "health: nauvo_ready=True; facebook_ready=True; max_ready=False; ad_gate_pending=False; stage=1; round=2";
  EXPECT_THAT(lines, IsSupersetOf({
                         "session_start: version=" CINDERVALE_VERSION "; platform=Test; development=False",
                         "game_round_started: stage=1; round=2",
                         "adjust_event_skipped: missing_token=play_end",
                         "adjust_event_failure: callback=id; will_retry=True; reason=token_rejected",
                         health,
                         "app_pause: True",
                     }));
  EXPECT_THAT(lines, Contains("engine_error: type=Error; location=unavailable").Times(1));
  EXPECT_THAT(lines, Contains(StartsWith("health")).Times(1));
  EXPECT_THAT(lines, Not(Contains(::testing::AnyOf(HasSubstr("secret"), HasSubstr("placeholder")))));
}

}  // namespace
}  // namespace cindervale::test
