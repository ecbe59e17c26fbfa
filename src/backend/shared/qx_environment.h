#pragma once

#include <optional>
#include <string>

namespace cindervale::backend {

/// What a server says about where it runs. The client neither reads nor writes it.
struct QXEnvironment {
  static inline bool IsTest = false;
  static inline std::optional<std::string> ProjectId;
};

}  // namespace cindervale::backend
