#pragma once

#include <optional>
#include <string>

#include "backend/layer.h"
#include "backend/shared/table_texts.h"

namespace cindervale::backend {

/// One version's set of server tables (none are declared yet), and the registry of those sets. Any thread.
class Tables {
 public:
  /// Registers a set under the version; one that is already there stays.
  static void Load(const TableTexts& texts, const std::string& version);
  static bool VersionExist(const std::string& version);
  /// The set of `VersionContext`, else that of the default version. Throws when neither is registered.
  static const Tables& Instance();

  static std::optional<std::string> DefaultVersion();
  static void SetDefaultVersion(std::string version);
  /// The version of the work that this thread is doing, such as one request on a server.
  static inline thread_local std::optional<std::string> VersionContext;

  /// Forgets every version.
  static void Reset();
};

}  // namespace cindervale::backend
