#include "content/save/save_file.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/unicode.h"
#include "engine/core/wall_clock.h"
#include "engine/io/data_folder.h"
#include "engine/io/file_system.h"

namespace cindervale::content {
namespace {

FileSystem& Files() { return FileSystem::Current(); }
std::string TemporaryPath() { return SaveFile::Path() + ".tmp"; }

template <class Operation>
bool Succeeds(Operation operation) {
  try {
    operation();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

std::optional<std::string> TryRead(const std::string& path) {
  std::optional<std::string> bytes;
  Succeeds([&] { bytes = Files().Read(path); });
  return bytes;
}

/// A name that is free, or that already holds these very bytes: an earlier copy is never replaced.
std::string QuarantinePath(std::string_view reason, const std::optional<std::string>& bytes) {
  const std::string stem =
      Format("{0}.unreadable-{1}-{2:yyyyMMdd-HHmmss}", SaveFile::Path(), reason, WallClock::UtcNow());
  constexpr int MaxCopiesPerSecond = 1000;
  for (int copy = 1; copy <= MaxCopiesPerSecond; ++copy) {
    std::string path = copy == 1 ? stem + ".json" : Format("{0}-{1}.json", stem, copy);
    if (!Files().Exists(path) || (bytes && TryRead(path) == bytes)) return path;
  }
  throw FileError("No name is free for " + stem);
}

void ReportQuarantine(const std::string& path) { Log::Warning("읽지 못한 세이브를 보존했습니다: " + path); }

}  // namespace

std::string SaveFile::Path() { return DataFolder::PathOf("user-data.json"); }

bool SaveFile::Exists() { return DataFolder::IsSet() && Files().Exists(Path()); }

std::string SaveFile::Read() { return std::string(StripByteOrderMark(Files().Read(Path()))); }

std::optional<std::string> SaveFile::ReadUnfinished() {
  return DataFolder::IsSet() ? TryRead(TemporaryPath()) : std::nullopt;
}

void SaveFile::Write(std::string_view text) {
  // The next start would set such a save aside and begin the player anew.
  if (std::ssize(text) > Files().ReadLimit())
    throw SaveTooLarge(Format("The save would be {0} bytes, more than the game reads ({1}); the last one is kept",
                              std::ssize(text), Files().ReadLimit()));
  if (_mustNotOverwrite && Exists())
    throw FileError(Path() + " can be neither read nor set aside, so it is left alone");
  _mustNotOverwrite = false;
  Files().CreateFolder(ParentPath(Path()));
  if (_temporaryIsOnlySave && Files().Exists(TemporaryPath())) ReplaceFile();
  _temporaryIsOnlySave = false;
  MakeWayForTemporaryFile();

  try {
    Files().Write(TemporaryPath(), text);
    ReplaceFile();
  } catch (...) {
    if (!_temporaryIsOnlySave) Files().TryDelete(TemporaryPath());
    throw;
  }
}

void SaveFile::MakeWayForTemporaryFile() {
  if (const std::string aside = Files().MakeWayForFile(TemporaryPath()); !aside.empty())
    Log::Warning("A folder stood where the save's temporary file goes. It is kept as " + aside);
}

void SaveFile::ReplaceFile() {
  try {
    Files().Move(TemporaryPath(), Path());
  } catch (const FileError&) {
    if (!Exists()) throw;
    // Some file systems cannot rename over a file. A copy spoils the old save before it has made the new one.
    _temporaryIsOnlySave = true;
    Files().Copy(TemporaryPath(), Path(), true);
    Files().TryDelete(TemporaryPath());
  }
  _temporaryIsOnlySave = false;
}

std::string SaveFile::Quarantine(std::string_view reason) {
  if (!Exists()) return "";
  std::string kept;
  _mustNotOverwrite = !Succeeds([&] {
    const std::string path = QuarantinePath(reason, TryRead(Path()));
    // A copy of these very bytes is already there.
    if (!Files().Exists(path)) {
      // Copying needs to read the file, which may be the very thing that fails; renaming does not.
      if (!Succeeds([&] { Files().Copy(Path(), path, false); })) Files().Move(Path(), path);
      ReportQuarantine(path);
    }
    kept = path;
  });
  return kept;
}

std::string SaveFile::QuarantineText(std::string_view text, std::string_view reason) {
  std::string kept;
  Succeeds([&] {
    const std::string path = QuarantinePath(reason, std::string(text));
    Files().CreateFolder(ParentPath(path));
    Files().Write(path, text);
    ReportQuarantine(path);
    kept = path;
  });
  return kept;
}

}  // namespace cindervale::content
