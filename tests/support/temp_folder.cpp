/*
 * Gives tests a private folder on the real disk and can fill it with things that a program
 * expecting a plain file would choke on. The constructor makes the folder, `PathOf` turns names
 * into paths inside it, and the other helpers build on those paths. `Plant` and `Describe` are a
 * pair: the description returned after planting can be compared with a later one to see whether
 * the thing was left alone. The derived class also points the engine's data folder here, and
 * undoes that before the base removes the files.
 */
#include "support/temp_folder.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/io/data_folder.h"
#include "engine/io/preferences.h"

namespace cindervale::test {

using engine::FileSystem;

// `mkdtemp` replaces the six X's inside `_path` itself, so afterwards the member holds the real,
// unique name.
TempFolder::TempFolder() : _path(std::filesystem::temp_directory_path() / "cindervale-XXXXXX") {
  if (!mkdtemp(_path.data())) throw engine::FileError("Could not create " + _path);
}

// The overload with an error code keeps a failed removal from throwing out of a destructor. Links
// inside are removed, not followed.
TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(_path, ignored);
}

std::string TempFolder::PathOf(std::string_view name) const { return engine::JoinPath(_path, name); }

bool TempFolder::Has(std::string_view name) const { return FileSystem::Disk().Exists(PathOf(name)); }

std::string TempFolder::Read(std::string_view name) const { return FileSystem::Disk().Read(PathOf(name)); }

void TempFolder::Write(std::string_view name, std::string_view bytes) const {
  FileSystem::Disk().CreateFolder(engine::ParentPath(PathOf(name)));
  FileSystem::Disk().OpenWriter(PathOf(name))->Write(bytes);
}

std::vector<std::string> TempFolder::FileNames() const {
  std::vector<std::string> names;
  for (const engine::FileEntry& file : FileSystem::Disk().ListFiles(_path)) names.push_back(file.Name);
  return names;
}

std::vector<std::string> TempFolder::EntryNames() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(_path)) names.push_back(entry.path().filename());
  // `directory_iterator` promises no order, so the sort is what makes the list comparable.
  std::ranges::sort(names);
  return names;
}

std::string TempFolder::Plant(Unreadable thing, std::string_view name, const std::string& outside) const {
  const std::string path = PathOf(name);
  bool made = true;
  switch (thing) {
    case Unreadable::Pipe:
      made = mkfifo(path.c_str(), S_IRUSR | S_IWUSR) == 0;
      break;
    case Unreadable::LinkToZeroes:
      // `/dev/zero` has no end, so a reader that went on until end of file would not return.
      made = symlink("/dev/zero", path.c_str()) == 0;
      break;
    case Unreadable::LinkOutside:
      made = symlink(outside.c_str(), path.c_str()) == 0;
      break;
    case Unreadable::Folder:
      made = mkdir(path.c_str(), S_IRWXU) == 0;
      break;
    case Unreadable::HugeSparseFile: {
      // The cast comes before the shift because 4 << 30 is 4,294,967,296, too large for a 32-bit
      // `int`. `ftruncate` sets that length without writing the bytes.
      constexpr off_t FourGigabytes = off_t{4} << 30;
      const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
      made = descriptor >= 0 && ftruncate(descriptor, FourGigabytes) == 0;
      if (descriptor >= 0) close(descriptor);
      break;
    }
  }
  if (!made) throw engine::FileError("Could not plant " + path);
  return Describe(name);
}

std::string TempFolder::Describe(std::string_view name) const {
  namespace fs = std::filesystem;
  std::error_code absent;
  // A status that cannot be read does not throw here; unless the name is absent, it ends as
  // "other".
  switch (fs::symlink_status(PathOf(name), absent).type()) {
    case fs::file_type::not_found:
      return "";
    case fs::file_type::regular:
      return "file of " + std::to_string(fs::file_size(PathOf(name))) + " bytes";
    case fs::file_type::directory:
      return "folder";
    case fs::file_type::symlink:
      return "link to " + fs::read_symlink(PathOf(name)).string();
    case fs::file_type::fifo:
      return "pipe";
    default:
      return "other";
  }
}

// The path is set first, so that the preferences open in the new folder. The destructor goes the
// opposite way, and the base class deletes the folder last.
TempDataFolder::TempDataFolder() {
  engine::DataFolder::SetPath(Path());
  engine::Preferences::Open();
}

TempDataFolder::~TempDataFolder() {
  engine::Preferences::Close();
  engine::DataFolder::SetPath("");
}

}  // namespace cindervale::test
