#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/date_time.h"

namespace cindervale::engine {

/// A file operation failed; the message names the path and the reason.
class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct FileEntry {
  std::string Name;
  Instant LastWrite;
};

/// An open file, closed on destruction. What `Write` was given survives a crash of the game.
class FileWriter {
 public:
  virtual ~FileWriter() = default;
  virtual void Write(std::string_view bytes) = 0;
};

/// The most the game reads of one file: far above any save, setting or asset it has.
inline constexpr std::int64_t MaxReadBytes = std::int64_t{64} << 20;

/// The files the game writes. Every failure throws `FileError`. New files and folders are private to the user.
/// What lies in the data folder may be anything, so nothing here reads or writes through a link at the last name, or
/// waits on a pipe.
class FileSystem {
 public:
  virtual ~FileSystem() = default;

  /// The installed file system, which is the disk unless a test has swapped it. Any thread.
  static FileSystem& Current();
  static FileSystem& Disk();
  /// Installs one that the caller keeps alive; null is the disk. Returns the one it replaced.
  static FileSystem* SetCurrent(FileSystem* files);

  /// False only when nothing is there, not even a link; a path that cannot be examined counts as present. Never throws.
  virtual bool Exists(const std::string& path) = 0;
  /// Only a regular file of at most `ReadLimit`; a link, a pipe, a device or a folder is an error.
  virtual std::string Read(const std::string& path) = 0;
  /// `MaxReadBytes` on the disk. A file that the game must read back is never written larger.
  virtual std::int64_t ReadLimit() const { return MaxReadBytes; }
  /// Replaces whatever is at the path (a link, never what it points to) by a new file, and returns once the bytes are
  /// on the disk.
  virtual void Write(const std::string& path, std::string_view bytes) = 0;
  /// Replaces whatever is at the path by a new file, as `Write` does, and keeps it open.
  virtual std::unique_ptr<FileWriter> OpenWriter(const std::string& path) = 0;
  /// Renames in one step, replacing whatever is at `to`.
  virtual void Move(const std::string& from, const std::string& to) = 0;
  /// Without `overwrite`, anything at `to` is an error; with it, what is there is replaced as by `Write`.
  virtual void Copy(const std::string& from, const std::string& to, bool overwrite) = 0;
  /// A missing file is not an error.
  virtual void Delete(const std::string& path) = 0;
  /// Creates the folder and its parents where they are missing, each private to the user as the XDG rules ask of the
  /// data folder; a folder that was there keeps its mode. A link to a folder will do.
  virtual void CreateFolder(const std::string& path) = 0;
  /// A folder itself, not a link to one. Never throws.
  virtual bool IsFolder(const std::string& path) = 0;
  /// The files directly inside the folder, by name.
  virtual std::vector<FileEntry> ListFiles(const std::string& folder) = 0;

  /// Writes through path + ".tmp", so that the file holds either all of its old bytes or all of the new ones. A folder
  /// at the temporary name is set aside first.
  void WriteAtomically(const std::string& path, std::string_view bytes);
  /// Sets aside a folder at the path, which no file can replace, as `SetAside` does with the label "set-aside";
  /// anything else there is left for the write to replace. Returns where the folder went, or "".
  std::string MakeWayForFile(const std::string& path);
  /// `Delete` that swallows its failure.
  bool TryDelete(const std::string& path);
  /// Renames whatever is at the path, a link rather than what it points to, to a free name beside it:
  /// path + "." + label + "-yyyyMMdd-HHmmss", with "-2" and on where that is taken. Returns the new path.
  std::string SetAside(const std::string& path, std::string_view label);
  /// `CreateFolder` for a folder of the game's own inside the data folder, which no link may redirect: anything else
  /// at the path, a link to a folder included, is set aside first. Returns where it was set aside, or "".
  std::string CreateOwnFolder(const std::string& path);
};

/// A regular file of at most `MaxReadBytes` straight from the disk, without waiting on a pipe or a device. Throws
/// `FileError`.
std::string ReadRegularFile(const std::string& path, bool followLink);

std::string JoinPath(std::string_view folder, std::string_view name);
/// The path without its last name; "." when it has only one.
std::string ParentPath(std::string_view path);
/// The path named from the root, so that it can be found from anywhere: the current folder joined before a relative
/// one, and "." parts, doubled slashes and a slash at its end dropped. ".." stays, as through a link it need not lead
/// where its spelling does. Where the current folder is gone, a relative path stays as it is.
std::string FromRoot(std::string_view path);

}  // namespace cindervale::engine
