/*
 * Finds assets under an ordered list of root folders and caches what was loaded, by type and path.
 * `Find` and `Load` both end in `Fetch`, which calls the type's loader on a miss; loaders can use
 * the read methods here to get at the bytes. `Reset` has to supply the roots first, since without
 * them nothing is found and that absence is cached too. The roots and the cache are shared without
 * a lock.
 */
#include "engine/io/resources.h"

#include <filesystem>
#include <map>
#include <set>
#include <typeindex>

#include <nlohmann/json.hpp>

#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/core/unicode.h"
#include "engine/io/file_system.h"

namespace cindervale::engine {
namespace {

namespace fs = std::filesystem;

// A null resource is a remembered absence, which spares later calls another search.
struct Entry {
  std::shared_ptr<void> resource;
  bool reportedMissing = false;
};

std::vector<std::string> searchRoots;
// The type comes first, so that one path can answer with a different resource for each type.
std::map<std::type_index, std::map<std::string, Entry, std::less<>>> cache;

/// The file at the path in the first root where anything stands there. What cannot be read in an earlier root is
/// refused by its reader, not passed over for a later one's.
std::optional<std::string> FindStanding(std::string_view path, std::string_view extension) {
  for (const std::string& root : searchRoots) {
    std::string file = root + "/" + std::string(path) + std::string(extension);
    // Asks the disk itself, so a file system installed by `SetCurrent` has no effect on assets.
    if (FileSystem::Disk().Exists(file)) return file;
  }
  return std::nullopt;
}

Json ParseFile(const std::string& file, std::string_view text) {
  try {
    return ParseJson(text);
  } catch (const FormatError& error) {
    // The parser sees only the text, so the file is named here.
    throw FormatError(file + ": " + error.what());
  }
}

}  // namespace

std::optional<std::string> Resources::Locate(std::string_view path, std::string_view extension) {
  for (const std::string& root : searchRoots) {
    // Unlike `FindStanding`, this passes over a folder or a pipe at the name and goes on to the
    // next root.
    std::string file = root + "/" + std::string(path) + std::string(extension);
    std::error_code unreachable;
    if (fs::is_regular_file(file, unreachable)) return file;
  }
  return std::nullopt;
}

std::optional<std::string> Resources::ReadBytes(std::string_view path, std::string_view extension) {
  const auto file = FindStanding(path, extension);
  if (!file) return std::nullopt;
  try {
    return ReadRegularFile(*file, true);
  } catch (const FileError& error) {
    Log::Error(*file + ": the file cannot be read (" + error.what() + ")");
    return std::nullopt;
  }
}

std::optional<std::string> Resources::ReadText(std::string_view path) {
  // Each extension is tried in all the roots before the next one, so a ".csv" in the last root
  // wins over a ".txt" in the first. A file that cannot be read counts as absent, and the search
  // goes on.
  for (const std::string_view extension : {".csv", ".txt", ".json"}) {
    if (const auto text = ReadBytes(path, extension)) return std::string(StripByteOrderMark(*text));
  }
  return std::nullopt;
}

bool Resources::ReadJson(std::string_view path, const std::function<void(const JsonReader&)>& read) {
  const auto text = ReadBytes(path, ".json");
  if (!text) return false;
  const std::string file = std::string(path) + ".json";
  const Json document = ParseFile(file, StripByteOrderMark(*text));
  read(JsonReader(document, file));
  return true;
}

std::vector<std::string> Resources::List(std::string_view folder) {
  // Sorts and merges: "a.png" and "a.json", or the same file in two roots, give a single "a".
  std::set<std::string> paths;
  for (const std::string& root : searchRoots) {
    std::error_code absent;
    // Where a root lacks the folder, the error code is set and the loop has nothing to visit.
    for (const auto& entry : fs::directory_iterator(fs::path(root) / folder, absent)) {
      if (entry.is_regular_file()) paths.insert((fs::path(folder) / entry.path().stem()).string());
    }
  }
  return {paths.begin(), paths.end()};
}

// On Linux this link names the running program, so the current folder does not matter.
std::string Resources::ShippedRoot() { return ShippedRootFor(fs::read_symlink("/proc/self/exe").parent_path()); }

std::string Resources::ShippedRootFor(const std::string& programFolder) {
  // The install rules define where they put the assets, so that the two cannot drift apart.
  const fs::path beside = fs::path(programFolder) / "assets";
  const fs::path installed = (fs::path(programFolder) / CINDERVALE_INSTALLED_ASSETS).lexically_normal();
  std::error_code unreachable;
  if (fs::is_directory(beside, unreachable) || !fs::is_directory(installed, unreachable)) return beside.string();
  return installed.string();
}

void Resources::Reset(std::vector<std::string> roots) {
  // The cache is already empty when the old resources are destroyed, so a destructor that calls
  // back into this class does not meet a map in the middle of clearing.
  std::exchange(cache, {}).clear();
  searchRoots = std::move(roots);
}

std::shared_ptr<void> Resources::Fetch(const std::type_info& type, std::string_view path, Loader load, bool expected) {
  // A map's references survive insertions, so a loader may fetch other resources meanwhile. It
  // must not call `Reset`, which would destroy the map referred to here.
  auto& entries = cache[type];
  auto entry = entries.find(path);
  // The loader runs before the insertion, so one that throws leaves no entry and the next call
  // tries again.
  if (entry == entries.end()) entry = entries.emplace(path, Entry{load(path)}).first;

  // `Find` may have cached the absence silently; the flag lets a later `Load` still report it,
  // once.
  if (expected && !entry->second.resource && !std::exchange(entry->second.reportedMissing, true)) {
    Log::Missing("The resource \"" + std::string(path) + "\" is missing.");
  }
  return entry->second.resource;
}

void Resources::Store(const std::type_info& type, std::string_view path, std::shared_ptr<void> resource) {
  // Replaces the whole entry, which also clears its flag. Pointers handed out earlier keep the old
  // resource alive.
  cache[type].insert_or_assign(std::string(path), Entry{std::move(resource)});
}

}  // namespace cindervale::engine
