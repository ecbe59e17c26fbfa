/*
 * Puts itself in front of the real disk and throws on demand. Most operations pass through one
 * gate that records the attempt and looks for a matching fault, and then go on to the disk. Checks
 * for existence and for folders skip the gate, so they are neither counted nor failed. The mutex
 * guards the faults and attempts, while the disk work runs outside it.
 */
#include "support/faulty_file_system.h"

#include <algorithm>

#include "engine/core/unicode.h"

namespace cindervale::test {

// Sends every chunk through the owner's gate, so an append can fail after the file was opened and
// earlier chunks were written. It refers to its owner and must not outlive it.
class FaultyFileSystem::Writer final : public engine::FileWriter {
 public:
  Writer(FaultyFileSystem& owner, const std::string& path)
      : _owner(owner), _path(path), _file(Disk().OpenWriter(path)) {}

  void Write(std::string_view bytes) override {
    _owner.Attempt(FileOperation::Append, _path);
    _file->Write(bytes);
  }

 private:
  FaultyFileSystem& _owner;
  std::string _path;
  std::unique_ptr<engine::FileWriter> _file;
};

FaultyFileSystem::FaultyFileSystem() : _previous(SetCurrent(this)) {}

// Instances must end in the reverse order of their creation, since each puts back the one it
// replaced.
FaultyFileSystem::~FaultyFileSystem() { SetCurrent(_previous); }

void FaultyFileSystem::Fail(FileOperation operation, std::string pathPart, int times) {
  const std::scoped_lock lock(_mutex);
  _faults.push_back({operation, std::move(pathPart), times});
}

void FaultyFileSystem::Heal() {
  const std::scoped_lock lock(_mutex);
  _faults.clear();
}

int FaultyFileSystem::Count(FileOperation operation) const {
  const std::scoped_lock lock(_mutex);
  return static_cast<int>(std::ranges::count(_attempts, operation));
}

void FaultyFileSystem::Attempt(FileOperation operation, const std::string& path) {
  const std::scoped_lock lock(_mutex);
  _attempts.push_back(operation);
  for (Fault& fault : _faults) {
    // Only the first match is charged. With two faults of one time each on the same path, the
    // first try uses up one, the second try the other, and the third goes through.
    if (fault.operation != operation || fault.remaining == 0 || !engine::Contains(path, fault.pathPart)) continue;
    --fault.remaining;
    throw engine::FileError("Scripted failure on " + path);
  }
}

bool FaultyFileSystem::Exists(const std::string& path) { return Disk().Exists(path); }

std::string FaultyFileSystem::Read(const std::string& path) {
  Attempt(FileOperation::Read, path);
  std::string bytes = Disk().Read(path);
  // Checked on the bytes read, so a file of exactly the limit still passes.
  if (std::ssize(bytes) > _readLimit) throw engine::FileError(path + " is larger than the test reads");
  return bytes;
}

void FaultyFileSystem::Write(const std::string& path, std::string_view bytes) {
  const std::unique_ptr<engine::FileWriter> file = Disk().OpenWriter(path);
  // Half goes out before the gate, so that a scripted failure leaves a torn file: of 5 bytes, the
  // first 2 are written.
  file->Write(bytes.substr(0, bytes.size() / 2));
  Attempt(FileOperation::Write, path);
  file->Write(bytes.substr(bytes.size() / 2));
}

std::unique_ptr<engine::FileWriter> FaultyFileSystem::OpenWriter(const std::string& path) {
  Attempt(FileOperation::OpenWriter, path);
  return std::make_unique<Writer>(*this, path);
}

void FaultyFileSystem::Move(const std::string& from, const std::string& to) {
  Attempt(FileOperation::Move, to);
  Disk().Move(from, to);
}

void FaultyFileSystem::Copy(const std::string& from, const std::string& to, bool overwrite) {
  Attempt(FileOperation::Copy, to);
  Disk().Copy(from, to, overwrite);
}

void FaultyFileSystem::Delete(const std::string& path) {
  Attempt(FileOperation::Delete, path);
  Disk().Delete(path);
}

void FaultyFileSystem::CreateFolder(const std::string& path) {
  Attempt(FileOperation::CreateFolder, path);
  Disk().CreateFolder(path);
}

bool FaultyFileSystem::IsFolder(const std::string& path) { return Disk().IsFolder(path); }

std::vector<engine::FileEntry> FaultyFileSystem::ListFiles(const std::string& folder) {
  Attempt(FileOperation::ListFiles, folder);
  return Disk().ListFiles(folder);
}

}  // namespace cindervale::test
