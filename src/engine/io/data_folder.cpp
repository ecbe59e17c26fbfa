#include "engine/io/data_folder.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/format.h"

namespace cindervale::engine {
namespace {

std::string currentPath;
/// The same folder as the player named it.
std::string givenPath;

/// The XDG rules treat a relative path like an unset variable.
const char* AbsolutePathIn(const char* variable) {
  const char* path = std::getenv(variable);
  return path && path[0] == '/' ? path : nullptr;
}

/// The home folder of the account the game runs as, where the environment names none: the sound and graphics
/// libraries in the same process find it the same way. "" when the account has none.
std::string AccountHome() {
  const long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 1024);
  passwd entry{};
  passwd* found = nullptr;
  constexpr std::size_t MostBuffer = 1 << 20;
  while (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE && buffer.size() < MostBuffer) {
    buffer.resize(buffer.size() * 2);
  }
  return found && found->pw_dir && found->pw_dir[0] == '/' ? found->pw_dir : "";
}

int OpenFolder(const std::string& folder) {
  FileSystem::Disk().CreateFolder(folder);
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) {
    const int error = errno;
    throw FileError(Format("Could not open {0}: {1}", FromRoot(folder), std::generic_category().message(error)));
  }
  return descriptor;
}

}  // namespace

std::string DataFolder::DefaultPath(std::string_view application) {
  if (const char* dataHome = AbsolutePathIn("XDG_DATA_HOME")) return JoinPath(dataHome, application);
  const char* home = AbsolutePathIn("HOME");
  const std::string homeFolder = home ? home : AccountHome();
  if (!homeFolder.empty()) return JoinPath(JoinPath(homeFolder, ".local/share"), application);
  throw FileError(
      "There is no place for saved data: neither XDG_DATA_HOME nor HOME is set, and the account has no home.");
}

void DataFolder::SetPath(std::string folder) {
  currentPath = folder.empty() ? "" : FromRoot(folder);
  givenPath = std::move(folder);
}

bool DataFolder::IsSet() { return !currentPath.empty(); }

const std::string& DataFolder::Path() {
  if (!IsSet()) throw FileError("The data folder has not been set.");
  return currentPath;
}

std::string DataFolder::PathOf(std::string_view name) { return JoinPath(Path(), name); }

std::string DataFolder::OnDisk(const std::string& path) {
  if (currentPath == givenPath || !path.starts_with(currentPath)) return path;
  if (path.size() == currentPath.size()) return givenPath;
  const std::string_view rest = std::string_view(path).substr(currentPath.size());
  return rest.starts_with('/') ? JoinPath(givenPath, rest.substr(1)) : path;
}

DataFolderLock::DataFolderLock(const std::string& folder) : _descriptor(OpenFolder(folder)) {
  // Any other failure means a file system without locks, which is no reason to refuse to start.
  if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(_descriptor);
    throw DataFolderInUse(Format("The game is already running with the data in {0}.", FromRoot(folder)));
  }
}

DataFolderLock::~DataFolderLock() { close(_descriptor); }

}  // namespace cindervale::engine
