#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/format.h"
#include "engine/io/data_folder.h"
#include "engine/io/file_system.h"

namespace cindervale::engine {
namespace {

/// What the system is asked for. The game names a file in the data folder from the root; the disk opens it through the
/// folder's name as the player gave it.
std::string OnDisk(const std::string& path) { return DataFolder::OnDisk(path); }

/// Never through a link, and never a file that was there before: whatever stood at the name cannot receive the bytes.
constexpr int CreateNew = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW;
/// A pipe or a device answers at once instead of holding the game until someone writes to it.
constexpr int ReadWithoutWaiting = O_RDONLY | O_NONBLOCK | O_NOCTTY;

[[noreturn]] void Fail(std::string_view action, const std::string& path, int error = errno) {
  throw FileError(Format("Could not {0} {1}: {2}", action, path, std::generic_category().message(error)));
}

/// Takes away what stands at the path: a link goes, not what it points to.
void Clear(const std::string& path) {
  if (unlink(OnDisk(path).c_str()) != 0 && errno != ENOENT) Fail("replace", path);
}

class OpenFile final : public FileWriter {
 public:
  OpenFile(const std::string& path, int flags)
      : _path(path), _descriptor(open(OnDisk(path).c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {
    if (_descriptor >= 0) return;
    // A final name that is a link refuses to open without following it.
    if (errno == ELOOP && (flags & O_NOFOLLOW) != 0) throw FileError(_path + " is a link, which is not followed");
    Fail("open", _path);
  }
  ~OpenFile() override { close(_descriptor); }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;

  /// Only a regular file, and no more than the bound: the size is checked before a byte is read, and again while
  /// reading, since the file may grow.
  std::string ReadAll() {
    struct stat status {};
    if (fstat(_descriptor, &status) != 0) Fail("examine", _path);
    if (!S_ISREG(status.st_mode)) throw FileError(_path + " is not a regular file");
    const auto tooLarge = [&] { return FileError(Format("{0} is larger than {1} bytes", _path, MaxReadBytes)); };
    if (status.st_size > MaxReadBytes) throw tooLarge();

    // In one piece: a string that grew as it went made a frame stutter when a music track began.
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(status.st_size));
    char chunk[16 * 1024];
    while (const ssize_t count = read(_descriptor, chunk, sizeof chunk)) {
      if (count < 0 && errno != EINTR) Fail("read", _path);
      if (count > 0) bytes.append(chunk, static_cast<std::size_t>(count));
      if (std::ssize(bytes) > MaxReadBytes) throw tooLarge();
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
  const int descriptor = open(OnDisk(folder).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  fsync(descriptor);
  close(descriptor);
}

/// False with errno set: ENOENT when nothing is there, ENOTDIR when something else is. The path is the disk's own.
bool IsFolderOrLinkToOne(const std::string& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) return false;
  if (S_ISDIR(status.st_mode)) return true;
  errno = ENOTDIR;
  return false;
}

/// By the disk's own names, so that the folders on the way to a data folder named from where the game started are found
/// from there too. A failure names the folder from the root.
void MakeFolder(const std::string& path) {
  const auto fail = [&] {
    const int error = errno;
    Fail("create", FromRoot(path), error);
  };
  if (IsFolderOrLinkToOne(path)) return;
  if (errno != ENOENT) fail();
  if (const std::string parent = ParentPath(path); parent != path) MakeFolder(parent);
  // Another copy may have made it in the meantime.
  if (mkdir(path.c_str(), S_IRWXU) != 0 && (errno != EEXIST || !IsFolderOrLinkToOne(path))) fail();
}

Instant LastWriteOf(const struct stat& status) {
  constexpr int NanosecondsPerTick = 100;
  return Instant::FromUnixSeconds(status.st_mtim.tv_sec) + Duration{status.st_mtim.tv_nsec / NanosecondsPerTick};
}

class DiskFileSystem final : public FileSystem {
 public:
  bool Exists(const std::string& path) override {
    struct stat status {};
    return lstat(OnDisk(path).c_str(), &status) == 0 || (errno != ENOENT && errno != ENOTDIR);
  }

  std::string Read(const std::string& path) override { return ReadRegularFile(path, false); }

  void Write(const std::string& path, std::string_view bytes) override {
    Clear(path);
    OpenFile(path, CreateNew).WriteDurably(bytes);
  }

  std::unique_ptr<FileWriter> OpenWriter(const std::string& path) override {
    Clear(path);
    return std::make_unique<OpenFile>(path, CreateNew);
  }

  void Move(const std::string& from, const std::string& to) override {
    if (std::rename(OnDisk(from).c_str(), OnDisk(to).c_str()) != 0) Fail("replace", to);
    FlushFolder(ParentPath(to));
  }

  void Copy(const std::string& from, const std::string& to, bool overwrite) override {
    const std::string bytes = Read(from);
    if (overwrite) Clear(to);
    OpenFile(to, CreateNew).WriteDurably(bytes);
    FlushFolder(ParentPath(to));
  }

  void Delete(const std::string& path) override {
    if (unlink(OnDisk(path).c_str()) != 0 && errno != ENOENT) Fail("delete", path);
  }

  void CreateFolder(const std::string& path) override { MakeFolder(OnDisk(path)); }

  bool IsFolder(const std::string& path) override {
    struct stat status {};
    return lstat(OnDisk(path).c_str(), &status) == 0 && S_ISDIR(status.st_mode);
  }

  std::vector<FileEntry> ListFiles(const std::string& folder) override {
    std::vector<FileEntry> files;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(OnDisk(folder), error), end; !error && entry != end;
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

std::string ReadRegularFile(const std::string& path, bool followLink) {
  return OpenFile(path, followLink ? ReadWithoutWaiting : ReadWithoutWaiting | O_NOFOLLOW).ReadAll();
}

FileSystem& FileSystem::Disk() {
  static DiskFileSystem disk;
  return disk;
}

}  // namespace cindervale::engine
