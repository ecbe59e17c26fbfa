#pragma once

#include <limits>
#include <mutex>
#include <string>
#include <vector>

#include "engine/io/file_system.h"

namespace cindervale::test {

/// `Append` is a write through an open writer.
enum class FileOperation { Read, Write, OpenWriter, Append, Move, Copy, Delete, CreateFolder, ListFiles };

/// The disk, with operations that can be made to throw. It is the current file system for as long as it lives.
class FaultyFileSystem final : public engine::FileSystem {
 public:
  static constexpr int Always = std::numeric_limits<int>::max();

  FaultyFileSystem();
  ~FaultyFileSystem() override;

  /// Fails the operation the next `times` times that it meets a path containing `pathPart` (for a move or a copy, the
  /// destination). A failed `Write` leaves half of its bytes behind, as a full disk would.
  void Fail(FileOperation operation, std::string pathPart = {}, int times = Always);
  /// Makes everything work again.
  void Heal();
  /// From now on `Read` refuses a file larger than that, as the disk refuses one larger than `MaxReadBytes`.
  void LimitReads(std::int64_t bytes) { _readLimit = bytes; }
  /// How often the operation was tried, failures included.
  int Count(FileOperation operation) const;

  bool Exists(const std::string& path) override;
  std::string Read(const std::string& path) override;
  std::int64_t ReadLimit() const override { return _readLimit; }
  void Write(const std::string& path, std::string_view bytes) override;
  std::unique_ptr<engine::FileWriter> OpenWriter(const std::string& path) override;
  void Move(const std::string& from, const std::string& to) override;
  void Copy(const std::string& from, const std::string& to, bool overwrite) override;
  void Delete(const std::string& path) override;
  void CreateFolder(const std::string& path) override;
  bool IsFolder(const std::string& path) override;
  std::vector<engine::FileEntry> ListFiles(const std::string& folder) override;

 private:
  class Writer;
  struct Fault {
    FileOperation operation;
    std::string pathPart;
    int remaining;
  };

  void Attempt(FileOperation operation, const std::string& path);

  mutable std::mutex _mutex;
  std::vector<Fault> _faults;
  std::vector<FileOperation> _attempts;
  std::int64_t _readLimit = engine::MaxReadBytes;
  engine::FileSystem* _previous;
};

}  // namespace cindervale::test
