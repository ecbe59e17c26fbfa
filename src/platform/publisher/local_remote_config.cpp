/*
 * Serves configuration values from three maps. Fetch fills one from a file, Activate copies it
 * over the active one, and Get looks there first and then among the defaults. A fetch therefore
 * changes no answer until it is activated.
 */
#include "platform/publisher/local_remote_config.h"

#include <nlohmann/json.hpp>

#include "engine/core/json.h"
#include "engine/core/unicode.h"
#include "engine/io/data_folder.h"
#include "engine/io/file_system.h"

namespace cindervale::platform {

using publisher::RemoteValueSource;

Task<> LocalRemoteConfig::SetDefaults(Defaults defaults) {
  _defaults = {defaults.begin(), defaults.end()};
  co_return;
}

Task<publisher::FetchResult> LocalRemoteConfig::Fetch() {
  // Cleared first, so without a file the fetch succeeds with no values, and activating it brings
  // the defaults back.
  _fetched.clear();
  const std::string path = DataFolder::PathOf("remote-config.json");
  if (FileSystem::Current().Exists(path)) {
    const Json file = ParseJson(StripByteOrderMark(FileSystem::Current().Read(path)));
    for (const auto& [key, value] : JsonReader(file, path).Members()) {
      // Text is kept without its quotes, anything else as JSON: "abc" becomes abc, and 5 or true
      // keep their spelling.
      _fetched.emplace(key, value.IsString() ? value.String() : WriteJson(value.Value()));
    }
  }
  co_return {.Status = publisher::FetchStatus::Success};
}

Task<> LocalRemoteConfig::Activate() {
  _active = _fetched;
  co_return;
}

publisher::RemoteValue LocalRemoteConfig::Get(std::string_view key) const {
  if (const auto found = _active.find(key); found != _active.end())
    return {found->second, RemoteValueSource::RemoteValue};
  if (const auto found = _defaults.find(key); found != _defaults.end()) {
    return {found->second, RemoteValueSource::DefaultValue};
  }
  return {};
}

}  // namespace cindervale::platform
