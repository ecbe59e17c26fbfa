#include "engine/io/file_system.h"

#include <atomic>

namespace cindervale::engine {
namespace {

std::atomic<FileSystem*> installedFileSystem = nullptr;

}  // namespace

FileSystem& FileSystem::Current() {
  FileSystem* installed = installedFileSystem;
  return installed ? *installed : Disk();
}

FileSystem* FileSystem::SetCurrent(FileSystem* files) { return installedFileSystem.exchange(files); }

void FileSystem::WriteAtomically(const std::string& path, std::string_view bytes) {
  const std::string temporary = path + ".tmp";
  try {
    Write(temporary, bytes);
    Move(temporary, path);
  } catch (const FileError&) {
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

std::string JoinPath(std::string_view folder, std::string_view name) {
  std::string path(folder);
  if (!path.empty() && !path.ends_with('/')) path += '/';
  return path.append(name);
}

std::string ParentPath(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  if (slash == path.npos) return ".";
  return std::string(path.substr(0, slash == 0 ? 1 : slash));
}

}  // namespace cindervale::engine
