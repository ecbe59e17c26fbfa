#include <filesystem>

#include <gmock/gmock.h>

#include "engine/core/wall_clock.h"
#include "engine/io/data_folder.h"
#include "engine/io/preferences.h"
#include "engine/io/resources.h"
#include "support/faulty_file_system.h"
#include "support/temp_folder.h"

namespace cindervale::engine {
namespace {

using test::FileOperation;
using testing::ElementsAre;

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

TEST(DataFolder, AdmitsOneCopyOfTheGameAtATime) {
  const test::TempFolder folder;
  const std::string path = folder.PathOf("not/yet/there");
  {
    const DataFolderLock first(path);
    EXPECT_THROW(DataFolderLock{path}, DataFolderInUse);
  }
  EXPECT_NO_THROW(DataFolderLock{path});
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

}  // namespace
}  // namespace cindervale::engine
