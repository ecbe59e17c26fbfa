/*
 * Keeps the loaded tables by version in one registry and picks the set that applies to the caller.
 * One mutex guards the map and the default version.
 */
#include "backend/tables/tables.h"

#include <mutex>

#include "engine/core/errors.h"

namespace cindervale::backend {
namespace {

std::mutex registryMutex;
// Map entries do not move when others are added, so a reference from `Instance` outlives the lock;
// `Reset` destroys the entries and invalidates it.
std::map<std::string, Tables> dict;
std::optional<std::string> defaultVersion;

}  // namespace

void Tables::Load(const TableTexts&, const std::string& version) {
  const std::scoped_lock lock(registryMutex);
  dict.try_emplace(version);
}

bool Tables::VersionExist(const std::string& version) {
  const std::scoped_lock lock(registryMutex);
  return dict.contains(version);
}

const Tables& Tables::Instance() {
  const std::scoped_lock lock(registryMutex);
  // The context's version goes first, but one that is not loaded falls through to the default.
  for (const std::optional<std::string>& version : {VersionContext, defaultVersion}) {
    if (version && dict.contains(*version)) return dict.at(*version);
  }
  throw InvalidOperationError("Table is not loaded yet.");
}

std::optional<std::string> Tables::DefaultVersion() {
  const std::scoped_lock lock(registryMutex);
  return defaultVersion;
}

void Tables::SetDefaultVersion(std::string version) {
  const std::scoped_lock lock(registryMutex);
  // The version need not be loaded yet; `Instance` looks it up at each call.
  defaultVersion = std::move(version);
}

void Tables::Reset() {
  const std::scoped_lock lock(registryMutex);
  dict.clear();
  defaultVersion.reset();
  VersionContext.reset();
}

}  // namespace cindervale::backend
