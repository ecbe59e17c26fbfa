#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/format.h"
#include "engine/io/file_system.h"

namespace cindervale::engine {
namespace {

constexpr int CreateOrTruncate = O_WRONLY | O_CREAT | O_TRUNC;
constexpr int CreateNew = O_WRONLY | O_CREAT | O_EXCL;

[[noreturn]] void Fail(std::string_view action, const std::string& path, int error = errno) {
  throw FileError(Format("Could not {0} {1}: {2}", action, path, std::generic_category().message(error)));
}

class OpenFile final : public FileWriter {
 public:
  OpenFile(const std::string& path, int flags)
      : _path(path), _descriptor(open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {
    if (_descriptor < 0) Fail("open", _path);
  }
  ~OpenFile() override { close(_descriptor); }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;

  std::string ReadAll() {
    std::string bytes;
    char chunk[16 * 1024];
    while (const ssize_t count = read(_descriptor, chunk, sizeof chunk)) {
      if (count < 0 && errno != EINTR) Fail("read", _path);
      if (count > 0) bytes.append(chunk, static_cast<std::size_t>(count));
    }
    return bytes;
  }

  void Write(std::string_view bytes) override {
    while (!bytes.empty()) {
      const ssize_t count = write(_descriptor, bytes.data(), bytes.size());
      if (count < 0 && errno != EINTR) Fail("write", _path);
      if (count > 0) bytes.remove_prefix(static_cast<std::size_t>(count));
    }
  }

  void WriteDurably(std::string_view bytes) {
    Write(bytes);
    while (fsync(_descriptor) != 0) {
      // On a file system that has no flush, a save without one is better than none at all.
      if (errno == EINVAL || errno == ENOTSUP) return;
      if (errno != EINTR) Fail("flush", _path);
    }
  }

 private:
  std::string _path;
  int _descriptor;
};

// A rename outlives a power cut only once its folder is flushed. The rename itself has happened either way, so a file
// system that cannot flush folders is no failure.
void FlushFolder(const std::string& folder) {
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  fsync(descriptor);
  close(descriptor);
}

Instant LastWriteOf(const struct stat& status) {
  constexpr int NanosecondsPerTick = 100;
  return Instant::FromUnixSeconds(status.st_mtim.tv_sec) + Duration{status.st_mtim.tv_nsec / NanosecondsPerTick};
}

class DiskFileSystem final : public FileSystem {
 public:
  bool Exists(const std::string& path) override {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 || (errno != ENOENT && errno != ENOTDIR);
  }

  std::string Read(const std::string& path) override { return OpenFile(path, O_RDONLY).ReadAll(); }

  void Write(const std::string& path, std::string_view bytes) override {
    OpenFile(path, CreateOrTruncate).WriteDurably(bytes);
  }

  std::unique_ptr<FileWriter> OpenWriter(const std::string& path) override {
    return std::make_unique<OpenFile>(path, CreateOrTruncate);
  }

  void Move(const std::string& from, const std::string& to) override {
    if (std::rename(from.c_str(), to.c_str()) != 0) Fail("replace", to);
    FlushFolder(ParentPath(to));
  }

  void Copy(const std::string& from, const std::string& to, bool overwrite) override {
    const std::string bytes = Read(from);
    OpenFile(to, overwrite ? CreateOrTruncate : CreateNew).WriteDurably(bytes);
    FlushFolder(ParentPath(to));
  }

  void Delete(const std::string& path) override {
    if (unlink(path.c_str()) != 0 && errno != ENOENT) Fail("delete", path);
  }

  void CreateFolder(const std::string& path) override {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) Fail("create", path, error.value());
  }

  std::vector<FileEntry> ListFiles(const std::string& folder) override {
    std::vector<FileEntry> files;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
      struct stat status {};
      if (stat(entry->path().c_str(), &status) != 0 || !S_ISREG(status.st_mode)) continue;
      files.push_back({entry->path().filename().string(), LastWriteOf(status)});
    }
    if (error) Fail("list", folder, error.value());
    std::ranges::sort(files, {}, &FileEntry::Name);
    return files;
  }
};

}  // namespace

FileSystem& FileSystem::Disk() {
  static DiskFileSystem disk;
  return disk;
}

}  // namespace cindervale::engine
