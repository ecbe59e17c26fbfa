/*
 * Builds compound file operations from the virtual primitives of whichever file system is
 * installed, and holds the path helpers. Atomic writes and the creation of own folders share one
 * policy: what stands in the way is renamed by `SetAside`, not deleted. A caller gets the new name
 * back, or an empty string when nothing had to move.
 */
#include "engine/io/file_system.h"

#include <atomic>
#include <filesystem>
#include <system_error>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/wall_clock.h"

namespace cindervale::engine {
namespace {

std::atomic<FileSystem*> installedFileSystem = nullptr;

}  // namespace

FileSystem& FileSystem::Current() {
  // Read once into a local, so that a swap between the test and the dereference cannot turn it
  // into null.
  FileSystem* installed = installedFileSystem;
  return installed ? *installed : Disk();
}

FileSystem* FileSystem::SetCurrent(FileSystem* files) { return installedFileSystem.exchange(files); }

void FileSystem::WriteAtomically(const std::string& path, std::string_view bytes) {
  const std::string temporary = path + ".tmp";
  if (const std::string aside = MakeWayForFile(temporary); !aside.empty())
    Log::Warning(Format("A folder stood where {0} is written. It is kept as {1}", temporary, aside));
  try {
    Write(temporary, bytes);
    // `Write` returns once the bytes are on the disk, so the rename cannot expose a half-written
    // file.
    Move(temporary, path);
  } catch (const FileError&) {
    // The variant that does not throw `FileError`, so that a failed cleanup does not hide the
    // error rethrown below.
    TryDelete(temporary);
    throw;
  }
}

bool FileSystem::TryDelete(const std::string& path) {
  try {
    Delete(path);
    return true;
  } catch (const FileError&) {
    return false;
  }
}

std::string FileSystem::SetAside(const std::string& path, std::string_view label) {
  const std::string stem = Format("{0}.{1}-{2:yyyyMMdd-HHmmss}", path, label, WallClock::UtcNow());
  constexpr int MostPerSecond = 100;
  std::string aside = stem;
  // Tries the bare stem, then "-2" up to "-100", which makes 100 names for one second.
  for (int attempt = 2; Exists(aside); ++attempt) {
    // A rename would replace what was set aside before.
    if (attempt > MostPerSecond) throw FileError("No name is free to set aside " + path);
    aside = Format("{0}-{1}", stem, attempt);
  }
  Move(path, aside);
  return aside;
}

std::string FileSystem::MakeWayForFile(const std::string& path) {
  // What the folder holds may matter to someone.
  return IsFolder(path) ? SetAside(path, "set-aside") : "";
}

std::string FileSystem::CreateOwnFolder(const std::string& path) {
  // `IsFolder` is false for a link to a folder, so such a link is moved away before `CreateFolder`
  // could accept it.
  const std::string aside = Exists(path) && !IsFolder(path) ? SetAside(path, "set-aside") : "";
  CreateFolder(path);
  return aside;
}

std::string JoinPath(std::string_view folder, std::string_view name) {
  std::string path(folder);
  if (!path.empty() && !path.ends_with('/')) path += '/';
  return path.append(name);
}

std::string ParentPath(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  if (slash == path.npos) return ".";
  // "/save" has its slash at 0 and gives "/" instead of an empty path; "a/b" gives "a".
  return std::string(path.substr(0, slash == 0 ? 1 : slash));
}

std::string FromRoot(std::string_view path) {
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(path, error);
  if (error) return std::string(path);
  std::filesystem::path named;
  for (const std::filesystem::path& part : absolute) {
    // A slash at the end yields an empty last part, and appending that would put the slash back.
    // "/a/./b/" becomes "/a/b".
    if (!part.empty() && part != ".") named /= part;
  }
  return named.string();
}

}  // namespace cindervale::engine
