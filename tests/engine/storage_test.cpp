#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <sstream>

#include <gmock/gmock.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/wall_clock.h"
#include "engine/io/data_folder.h"
#include "engine/io/preferences.h"
#include "engine/io/resources.h"
#include "support/engine_fixture.h"
#include "support/environment.h"
#include "support/faulty_file_system.h"
#include "support/temp_folder.h"

namespace cindervale::engine {
namespace {

using test::Environment;
using test::FileOperation;
using test::Unreadable;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::StartsWith;

TEST(FileSystem, AFailedAtomicWriteKeepsTheOldBytesAndLeavesNoLitter) {
  const test::TempFolder folder;
  test::FaultyFileSystem files;
  FileSystem::Disk().WriteAtomically(folder.PathOf("save"), "old");

  for (const FileOperation step : {FileOperation::Write, FileOperation::Move}) {
    files.Fail(step, "save", 1);
    EXPECT_THROW(files.WriteAtomically(folder.PathOf("save"), "newer"), FileError);
    EXPECT_EQ(folder.Read("save"), "old");
    EXPECT_THAT(folder.FileNames(), ElementsAre("save"));
  }
}

TEST(FileSystem, CopiesOverAFileOnlyWhenTold) {
  const test::TempFolder folder;
  folder.Write("a", "1");
  folder.Write("b", "22");
  EXPECT_THROW(FileSystem::Disk().Copy(folder.PathOf("a"), folder.PathOf("b"), false), FileError);
  EXPECT_EQ(folder.Read("b"), "22");
  FileSystem::Disk().Copy(folder.PathOf("a"), folder.PathOf("b"), true);
  EXPECT_EQ(folder.Read("b"), "1");
  EXPECT_THROW(FileSystem::Disk().Read(folder.Path()), FileError);
}

TEST(FileSystem, ReadsOnlyARegularFileWithinTheBound) {
  const test::TempFolder folder;
  const test::TempFolder outside;
  outside.Write("file", "outside");
  for (const Unreadable thing : test::EveryUnreadable) {
    const std::string planted = folder.Plant(thing, "thing", outside.PathOf("file"));
    EXPECT_TRUE(FileSystem::Disk().Exists(folder.PathOf("thing")));
    EXPECT_THROW(FileSystem::Disk().Read(folder.PathOf("thing")), FileError) << planted;
    EXPECT_EQ(folder.Describe("thing"), planted);
    std::filesystem::remove(folder.PathOf("thing"));
  }
  folder.Plant(Unreadable::LinkOutside, "dangling");
  EXPECT_TRUE(FileSystem::Disk().Exists(folder.PathOf("dangling")));

  // The assets may be links, but nothing else.
  folder.Plant(Unreadable::LinkOutside, "asset", outside.PathOf("file"));
  folder.Plant(Unreadable::LinkToZeroes, "zeroes");
  EXPECT_EQ(ReadRegularFile(folder.PathOf("asset"), true), "outside");
  EXPECT_THROW(ReadRegularFile(folder.PathOf("zeroes"), true), FileError);
}

TEST(FileSystem, ReplacesALinkOrAnotherFilesNameInsteadOfWritingIntoIt) {
  const test::TempFolder folder;
  const test::TempFolder outside;
  outside.Write("target", "outside");
  const std::string target = outside.PathOf("target");
  FileSystem& disk = FileSystem::Disk();
  const std::pair<const char*, std::function<void(const std::string&)>> writes[] = {
      {"atomic.tmp", [&](const std::string&) { disk.WriteAtomically(folder.PathOf("atomic"), "new"); }},
      {"written", [&](const std::string& path) { disk.Write(path, "new"); }},
      {"opened", [&](const std::string& path) { disk.OpenWriter(path)->Write("new"); }},
      {"copied", [&](const std::string& path) { disk.Copy(folder.PathOf("atomic"), path, true); }},
  };
  for (const auto& [name, write] : writes) {
    SCOPED_TRACE(name);
    for (const bool hardLink : {false, true}) {
      const std::string path = folder.PathOf(name);
      ASSERT_EQ(hardLink ? link(target.c_str(), path.c_str()) : symlink(target.c_str(), path.c_str()), 0);
      write(path);
      EXPECT_EQ(outside.Read("target"), "outside");
      EXPECT_EQ(folder.Describe(std::string(name).ends_with(".tmp") ? "atomic" : name), "file of 3 bytes");
      std::filesystem::remove(path);
    }
  }
}

TEST(DataFolder, FollowsTheXdgRulesAndElseFindsTheAccountsHome) {
  const passwd* account = getpwuid(geteuid());
  const std::string inAccountsHome = account && account->pw_dir[0] == '/'
                                         ? JoinPath(account->pw_dir, ".local/share/cindervale")
                                         : "There is no place for saved data";
  const struct {
    const char* dataHome;
    const char* home;
    std::string path;
  } cases[] = {
      {"/data", "/home/cat", "/data/cindervale"},
      {"", "/home/cat", "/home/cat/.local/share/cindervale"},
      {"data", "/home/cat", "/home/cat/.local/share/cindervale"},
      {"/data", nullptr, "/data/cindervale"},
      {nullptr, nullptr, inAccountsHome},
      {"", "", inAccountsHome},
      {nullptr, "home/cat", inAccountsHome},
  };
  for (const auto& [dataHome, home, path] : cases) {
    SCOPED_TRACE(testing::Message() << (dataHome ? dataHome : "unset") << ", " << (home ? home : "unset"));
    const Environment environment{{"XDG_DATA_HOME", dataHome}, {"HOME", home}};
    try {
      EXPECT_EQ(DataFolder::DefaultPath("cindervale"), path);
    } catch (const FileError& error) {
      EXPECT_THAT(error.what(), StartsWith(path));
    }
  }
}

TEST(DataFolder, AdmitsOneCopyOfTheGameAtATime) {
  const test::TempFolder folder;
  const std::string path = folder.PathOf("not/yet/there");
  {
    const DataFolderLock first(path);
    EXPECT_THROW(DataFolderLock{path}, DataFolderInUse);
  }
  EXPECT_NO_THROW(DataFolderLock{path});
}

TEST(DataFolder, TheFoldersTheGameMakesArePrivateAndTheOthersKeepTheirModes) {
  const test::TempFolder folder;
  const auto modeOf = [&](std::string_view name) {
    struct stat status {};
    if (stat(folder.PathOf(name).c_str(), &status) != 0) return std::string("absent");
    std::ostringstream octal;
    octal << std::oct << (status.st_mode & 07777);
    return octal.str();
  };
  ASSERT_EQ(chmod(folder.Path().c_str(), 0751), 0);
  folder.Write("home/.local/share/another-program", "");
  ASSERT_EQ(chmod(folder.PathOf("home/.local").c_str(), 0755), 0);
  ASSERT_EQ(chmod(folder.PathOf("home/.local/share").c_str(), 0750), 0);
  folder.Write("elsewhere/PublisherLogs", "not a folder");

  // What a desktop session usually has, under which a folder made as the system likes it is readable by all.
  const mode_t oldMask = umask(022);
  const DataFolderLock fresh(folder.PathOf("fresh/data/cindervale"));
  const DataFolderLock inHome(folder.PathOf("home/.local/share/cindervale"));
  FileSystem::Disk().CreateOwnFolder(folder.PathOf("home/.local/share/cindervale/PublisherLogs"));
  EXPECT_NE(FileSystem::Disk().CreateOwnFolder(folder.PathOf("elsewhere/PublisherLogs")), "");
  umask(oldMask);

  const std::pair<const char*, const char*> modes[] = {
      {"", "751"},
      {"fresh", "700"},
      {"fresh/data", "700"},
      {"fresh/data/cindervale", "700"},
      {"home/.local", "755"},
      {"home/.local/share", "750"},
      {"home/.local/share/cindervale", "700"},
      {"home/.local/share/cindervale/PublisherLogs", "700"},
      {"elsewhere/PublisherLogs", "700"},
  };
  for (const auto& [name, mode] : modes) EXPECT_EQ(modeOf(name), mode) << "the mode of '" << name << "'";
}

TEST(Preferences, KeepTheirTypesAcrossLaunchesAndRetryAFailedFlush) {
  const test::TempDataFolder folder;
  test::FaultyFileSystem files;
  Preferences::SetInt("count", -3);
  Preferences::SetFloat("volume", 2);
  Preferences::SetString("name", "고양이");
  Preferences::SetInt("gone", 1);
  Preferences::DeleteKey("gone");
  files.Fail(FileOperation::Write, "", 1);
  EXPECT_FALSE(Preferences::Flush());
  EXPECT_TRUE(Preferences::Flush());

  Preferences::Open();
  EXPECT_EQ(Preferences::GetInt("count"), -3);
  EXPECT_EQ(Preferences::GetFloat("volume"), 2);
  EXPECT_EQ(Preferences::GetString("name"), "고양이");
  EXPECT_EQ(Preferences::GetInt("name", 7), 7);
  EXPECT_FALSE(Preferences::HasKey("gone"));
}

TEST(Preferences, ADamagedFileIsSetAsideAndNeverOverwritten) {
  const ManualClock clock;
  const test::TempDataFolder folder;
  for (const char* damaged : {"{\"a\": 1,", "{\"a\": 1, \"b\": []}"}) {
    folder.Write("preferences.json", damaged);
    Preferences::Open();
    EXPECT_FALSE(Preferences::HasKey("a"));
    EXPECT_EQ(folder.Read(folder.FileNames().back()), damaged);
  }
  EXPECT_EQ(folder.FileNames().size(), 2u);

  test::FaultyFileSystem files;
  files.Fail(FileOperation::Move, "damaged");
  folder.Write("preferences.json", "cannot be moved");
  Preferences::Open();
  Preferences::SetInt("a", 2);
  Preferences::Flush();
  EXPECT_EQ(folder.Read("preferences.json"), "cannot be moved");
}

TEST(Preferences, AFolderAtTheirTemporaryNameIsSetAsideAndTheFlushGoesOn) {
  const ManualClock clock;
  const test::TempDataFolder folder;
  folder.Write("preferences.json.tmp/kept", "someone's");
  Preferences::SetInt("count", 3);
  EXPECT_TRUE(Preferences::Flush());

  Preferences::Open();
  EXPECT_EQ(Preferences::GetInt("count"), 3);
  EXPECT_FALSE(folder.Has("preferences.json.tmp"));
  const std::vector<std::string> names = folder.EntryNames();
  ASSERT_EQ(names.size(), 2u);
  EXPECT_THAT(names[1], StartsWith("preferences.json.tmp.set-aside-"));
  EXPECT_EQ(folder.Read(names[1] + "/kept"), "someone's");
}

TEST(Resources, ShipBesideTheProgramOrWhereItIsInstalled) {
  const test::TempFolder folder;
  const std::string program = folder.PathOf("bin");
  const std::string beside = folder.PathOf("bin/assets");
  const std::string installed = (std::filesystem::path(program) / CINDERVALE_INSTALLED_ASSETS).lexically_normal();
  FileSystem::Disk().CreateFolder(program);
  EXPECT_EQ(Resources::ShippedRootFor(program), beside) << "a missing file is reported where a build keeps it";

  FileSystem::Disk().CreateFolder(installed);
  EXPECT_EQ(Resources::ShippedRootFor(program), installed);
  FileSystem::Disk().CreateFolder(beside);
  EXPECT_EQ(Resources::ShippedRootFor(program), beside);
}

// A table in the folder that overrides the shipped ones is refused as it is when it cannot be read, never passed over.
TEST(Resources, WhatIsNoFileWhereAnOverrideStandsIsRefusedAtOnce) {
  test::LogCapture log;
  const test::TempFolder overrides;
  const test::TempFolder shipped;
  const test::TempFolder outside;
  shipped.Write("Balance/Table.csv", "shipped");
  outside.Write("table", "outside");
  std::filesystem::create_directory(overrides.PathOf("Balance"));
  Resources::Reset({overrides.Path(), shipped.Path()});

  for (const Unreadable thing : test::EveryUnreadable) {
    const std::string planted = overrides.Plant(thing, "Balance/Table.csv", outside.PathOf("table"));
    SCOPED_TRACE(planted);
    if (thing == Unreadable::LinkOutside) {
      EXPECT_EQ(Resources::ReadText("Balance/Table"), "outside");
    } else {
      EXPECT_EQ(Resources::ReadText("Balance/Table"), std::nullopt);
      EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith(overrides.PathOf("Balance/Table.csv") + ": ")));
    }
    std::filesystem::remove(overrides.PathOf("Balance/Table.csv"));
  }
  EXPECT_EQ(Resources::ReadText("Balance/Table"), "shipped");
  Resources::Reset({});
}

TEST(Preferences, WhatIsNoFileIsSetAsideWholeAndNothingOutsideIsRead) {
  const ManualClock clock;
  const test::TempDataFolder folder;
  const test::TempFolder outside;
  outside.Write("preferences.json", R"({"a": 1})");
  std::vector<std::string> planted;
  for (const Unreadable thing : test::EveryUnreadable) {
    planted.push_back(folder.Plant(thing, "preferences.json", outside.PathOf("preferences.json")));
    Preferences::Open();
    EXPECT_FALSE(Preferences::HasKey("a"));
    Preferences::SetInt("a", 2);
    EXPECT_TRUE(Preferences::Flush());
    EXPECT_THAT(folder.Describe("preferences.json"), StartsWith("file of"));
    std::filesystem::remove(folder.PathOf("preferences.json"));
  }
  std::vector<std::string> setAside;
  for (const std::string& name : folder.EntryNames()) setAside.push_back(folder.Describe(name));
  EXPECT_THAT(setAside, ElementsAreArray(planted));
  EXPECT_EQ(outside.Read("preferences.json"), R"({"a": 1})");
}

}  // namespace
}  // namespace cindervale::engine
