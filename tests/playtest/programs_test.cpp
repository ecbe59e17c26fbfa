#include <cstdlib>
#include <filesystem>

#include <CLI/Error.hpp>
#include <nlohmann/json.hpp>
#include <sys/wait.h>

#include "engine/core/format.h"
#include "engine/core/json.h"
#include "engine/io/data_folder.h"
#include "support/engine_fixture.h"

namespace cindervale::engine {
namespace {

using ::testing::HasSubstr;

// A refused option ends a program with the command-line parser's status. Each failure is matched exactly, since under
// the sanitisers a finding on the way ends the program with another.
constexpr int RefusedOption = static_cast<int>(CLI::ExitCodes::ValidationError);

int Occurrences(std::string_view text, std::string_view part) {
  int count = 0;
  for (std::size_t at = text.find(part); at != text.npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

/// Runs the two programs as a shell would, in a folder of their own.
class Programs : public ::testing::Test {
 protected:
  struct Outcome {
    int status;
    std::string output;
    std::string log;
  };

  Outcome Run(std::string_view command) const {
    const std::string line = Format("cd '{0}' && PATH='{1}':$PATH && ({2}) >output 2>log", folder.Path(),
                                    CINDERVALE_PROGRAMS_FOLDER, command);
    const int status = std::system(line.c_str());
    return {WEXITSTATUS(status), folder.Read("output"), folder.Read("log")};
  }

  Outcome Playtest(std::string_view options, std::string_view script) const {
    folder.Write("script", script);
    return Run(Format("cindervale-playtest {0} <script", options));
  }

  test::TempFolder folder;
};

TEST_F(Programs, TheDriverPrintsOnlyItsReportsAndQuitsInOrder) {
  const Outcome run =
      Playtest("--data-dir data --size 320x180 -", "# a second\n\nwait 1\nstats\nuntil 1 %\nshot wide.png\n");
  ASSERT_EQ(run.status, 0) << run.log;
  EXPECT_EQ(ParseJson(run.output)["stats"]["frames"], 60);
  EXPECT_TRUE(folder.Has("data/user-data.json"));

  constexpr std::size_t PngSizeOffset = 16;
  EXPECT_EQ(folder.Read("wide.png").substr(PngSizeOffset, 8), std::string("\0\0\x01\x40\0\0\0\xB4", 8));
}

/// The folder that the notice of an unreadable save names, in what the driver printed for `texts`.
std::string NoticeFolder(const std::string& output) {
  const Json texts = ParseJson(output)["texts"];
  for (const Json& text : texts) {
    if (text["path"].get<std::string>().ends_with("/SaveNoticeFolder")) return text["text"].get<std::string>();
  }
  return "";
}

TEST_F(Programs, AnUnreadableSaveInADataFolderNamedFromHereIsNamedFromTheRoot) {
  folder.Write("saves/user-data.json", "{ broken");
  const Outcome run = Playtest("--data-dir ./saves/. -", "wait 0.5\ntexts\n");
  ASSERT_EQ(run.status, 0) << run.log;
  // The folder's own name as the system gives it, which is how the game finds where it was started.
  EXPECT_EQ(NoticeFolder(run.output), std::filesystem::canonical(folder.Path()).string() + "/saves/");
}

/// The name from the root of a folder named from where the game started may pass the system's limit on a path where
/// the name the player gave does not: the game opens what they named.
TEST_F(Programs, ADataFolderNamedFromAFolderNearTheLimitOnAPathIsOpenedAsNamed) {
  // A folder whose name from the root is a little short of the limit (4096 bytes with the closing zero), so that the
  // name from the root of every file in its "saves" passes it. No path to it can be given whole, so the shell climbs.
  constexpr std::size_t Depth = 4080;
  std::string deep = std::filesystem::canonical(folder.Path()).string();
  std::string climb = "true";
  while (deep.size() + 1 < Depth) {
    const std::string name(std::min<std::size_t>(200, Depth - deep.size() - 1), 'd');
    deep += '/' + name;
    climb += Format(" && mkdir {0} && cd {0}", name);
  }
  folder.Write("script", "wait 0.5\ntexts\n");
  const Outcome run = Run(
      Format("{0} && mkdir saves && printf '{{ broken' >saves/user-data.json && cindervale-playtest --data-dir saves - "
             "<'{1}/script' && cat saves/user-data.json >'{1}/saved' && ls saves >'{1}/kept'",
             climb, folder.Path()));
  ASSERT_EQ(run.status, 0) << run.log;

  EXPECT_EQ(NoticeFolder(run.output), deep + "/saves/");
  EXPECT_THAT(folder.Read("kept"), HasSubstr("user-data.json.unreadable-read-"));
  EXPECT_TRUE(ParseJson(folder.Read("saved")).is_object());
}

TEST_F(Programs, TheDriverFailsWithTheReason) {
  folder.Write("no-sprite/CindervaleNauvoSdk.json", R"({"components": {"Image": {"sprite": "Absent"}}})");
  folder.Write("remote/remote-config.json", "{");
  const struct {
    const char* options;
    const char* script;
    const char* reason;
    int status = EXIT_FAILURE;
  } cases[] = {
      {"-", "wait 0\ndance\nstats", R"(line 2, "dance": unknown command)"},
      {"-", "wait -1", "is not a number from 0"},
      {"-", "press 0.5 0.5", "an argument is missing"},
      {"-", "back twice", "too many arguments"},
      {"-", "tap Popup_Weapons/Draw", "is hidden"},
      {"-", "until 0.5 Nobody reads this", "nothing visible reads that in time"},
      {"- >/dev/full", "stats", "cannot be written"},
      {"--data-dir remote -", "wait 1", "[error]"},
      {"--config no-sprite -", "wait 1", "[missing]"},
      {"absent", "", "cannot be read"},
      {".", "", "cannot be read"},
      {"--now yesterday -", "", "--now", RefusedOption},
  };
  for (const auto& [options, script, reason, status] : cases) {
    const Outcome run = Playtest(options, script);
    EXPECT_EQ(run.status, status) << reason;
    EXPECT_EQ(run.output, "") << reason;
    EXPECT_THAT(run.log, HasSubstr(reason));
  }
}

TEST_F(Programs, TheGameTellsItsVersionAndItsOptionsWithoutStarting) {
  const std::string environment = "SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null XDG_DATA_HOME=\"$PWD/data\"";
  const Outcome version = Run(Format("{0} timeout 60 cindervale --version", environment));
  EXPECT_EQ(version.status, 0) << version.log;
  EXPECT_EQ(version.output, "Cindervale " CINDERVALE_VERSION "\n");

  const Outcome help = Run(Format("{0} timeout 60 cindervale --help", environment));
  EXPECT_EQ(help.status, 0) << help.log;
  for (const char* option : {"--help", "--version", "--data-dir DIR", "--config DIR", "--size WxH"}) {
    EXPECT_THAT(help.output, HasSubstr(option));
  }
  EXPECT_FALSE(folder.Has("data"));
}

TEST_F(Programs, AFailedStartSaysWhyAndLeavesTheSaveAlone) {
  ASSERT_EQ(Playtest("--data-dir data -", "wait 1").status, 0);
  const std::string save = folder.Read("data/user-data.json");
  folder.Write("table/Balance/Weapons.csv", "Id,\n");
  folder.Write("setting/MonetizationSettings.json", R"({"misspelt": true})");
  const DataFolderLock firstCopy(folder.PathOf("taken"));

  const struct {
    const char* environment;
    const char* options;
    const char* reason;
  } cases[] = {
      {"SDL_VIDEODRIVER=x11 DISPLAY=", "--data-dir data", "There is no display"},
      {"SDL_VIDEODRIVER=dummy", "--data-dir data", "needs OpenGL ES 3.0"},
      {"SDL_VIDEODRIVER=offscreen", "--data-dir data --config table", "Balance/Weapons"},
      {"SDL_VIDEODRIVER=offscreen", "--data-dir data --config setting", "misspelt"},
      {"SDL_VIDEODRIVER=offscreen", "--data-dir taken", "already running"},
  };
  for (const auto& [environment, options, reason] : cases) {
    const Outcome run = Run(Format("{0} ALSOFT_DRIVERS=null timeout 60 cindervale {1}", environment, options));
    EXPECT_EQ(run.status, EXIT_FAILURE) << reason;
    EXPECT_THAT(run.log, HasSubstr("could not start"));
    EXPECT_EQ(Occurrences(run.log, reason), 1) << run.log;
    EXPECT_EQ(folder.Read("data/user-data.json"), save) << reason;
  }
}

// An unset shell variable gives an empty name, which is no folder and no size.
TEST_F(Programs, AnEmptyNameIsRefusedBeforeAnythingIsTouched) {
  const std::string environment =
      "SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null HOME=\"$PWD/home\" XDG_DATA_HOME=\"$PWD/data\"";
  for (const auto& [program, script] : {std::pair("cindervale", ""), {"cindervale-playtest", " -"}}) {
    for (const char* option : {"--data-dir", "--config", "--size"}) {
      const Outcome run = Run(Format("{0} timeout 60 {1} {2} ''{3} </dev/null", environment, program, option, script));
      EXPECT_EQ(run.status, RefusedOption) << program << " " << option;
      EXPECT_THAT(run.log, HasSubstr(option)) << program;
      EXPECT_FALSE(folder.Has("data") || folder.Has("home")) << program << " " << option;
    }
  }
}

}  // namespace
}  // namespace cindervale::engine
