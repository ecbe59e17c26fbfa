/*
 * Appends entries to one open file, with the writer itself as the on/off switch: `Start` sets it,
 * and `Stop`, a failed write or the size limit resets it. The writer, the byte count and the path
 * are shared by all threads, so each public method takes the mutex before touching them. One
 * thread cannot lock it twice, so code that runs under it must not call back into these methods.
 */
#include "publisher/sdk/nauvo_diagnostics.h"

#include <algorithm>
#include <mutex>

#include <nlohmann/json.hpp>

#include "engine/core/format.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/unicode.h"
#include "engine/core/wall_clock.h"
#include "engine/io/file_system.h"

namespace cindervale::publisher {
namespace {

constexpr std::string_view FilePrefix = "nauvo-";
constexpr std::string_view FileSuffix = ".jsonl";
constexpr std::string_view LimitLine = "{\"kind\":\"log_limit_reached\"}\n";

std::mutex sync;
std::unique_ptr<FileWriter> writer;
std::int64_t writtenBytes = 0;
std::string logPath;

// Runs before the new file exists, so the folder ends up with the four kept here plus the new one.
// Files without both the prefix and the suffix are left alone.
void DeleteOldLogs(const std::string& directory) {
  std::vector<FileEntry> logs = FileSystem::Current().ListFiles(directory);
  std::erase_if(logs, [](const FileEntry& file) {
    return !file.Name.starts_with(FilePrefix) || !file.Name.ends_with(FileSuffix);
  });
  // Newest first, with the name deciding between equal times. Of six logs, those at index 4 and 5
  // are deleted.
  std::ranges::sort(logs, std::greater(), [](const FileEntry& file) { return std::tie(file.LastWrite, file.Name); });
  for (std::size_t i = NauvoDiagnostics::OlderFilesKept; i < logs.size(); ++i) {
    FileSystem::Current().Delete(JoinPath(directory, logs[i].Name));
  }
}

// The random digits keep apart two logs started within the same second.
std::string NewFileName() {
  return Format("{0}{1:yyyyMMdd-HHmmss}-{2}{3}", FilePrefix, WallClock::UtcNow(), Random::GuidDigits().substr(0, 6),
                FileSuffix);
}

std::string MakeLine(std::string_view kind, std::string_view detail) {
  const Json entry{{"utc", WallClock::UtcNow().ToString()},
                   {"kind", kind},
                   {"detail", CutToUtf16Length(detail, NauvoDiagnostics::MaxDetailUnits)}};
  return WriteJson(entry) + '\n';
}

}  // namespace

void NauvoDiagnostics::Start(const std::string& directory) {
  std::string setAside;
  {
    const std::scoped_lock lock(sync);
    // Closed first, so that a failure below leaves the log off instead of still writing to the
    // previous file.
    writer.reset();
    try {
      // A link in the folder's place would take the log wherever it points.
      setAside = FileSystem::Current().CreateOwnFolder(directory);
      DeleteOldLogs(directory);
      logPath = JoinPath(directory, NewFileName());
      writer = FileSystem::Current().OpenWriter(logPath);
      writtenBytes = 0;
    } catch (...) {
      // The game runs as well without a log.
    }
  }
  // Outside the lock, since what is logged may come back here to be written.
  if (!setAside.empty())
    Log::Warning(Format("{0} was a link or no folder, so it is kept as {1}.", directory, setAside));
}

void NauvoDiagnostics::Stop() {
  const std::scoped_lock lock(sync);
  writer.reset();
}

void NauvoDiagnostics::Write(std::string_view kind, std::string_view detail) {
  const std::scoped_lock lock(sync);
  if (!writer) return;
  try {
    const std::string line = MakeLine(kind, detail);
    // Counted before writing: a line that ends exactly at the limit still goes in, and one that
    // would pass it is replaced by the limit line. The file can exceed the limit by no more than
    // that line.
    writtenBytes += std::ssize(line);
    if (writtenBytes <= MaxFileBytes) return writer->Write(line);
    writer->Write(LimitLine);
  } catch (...) {
    // Not reported: the engine's errors are written to this very log.
  }
  // Reached after the limit line and after a failure, as a normal write has already returned.
  writer.reset();
}

bool NauvoDiagnostics::Enabled() {
  const std::scoped_lock lock(sync);
  return writer != nullptr;
}

std::string NauvoDiagnostics::LogPath() {
  const std::scoped_lock lock(sync);
  return logPath;
}

}  // namespace cindervale::publisher
