#pragma once

#include <string_view>

#include "content/scoped_switch.h"

namespace cindervale::engine {
class Node;
}

namespace cindervale::content {

/// The one switch of the developer commands and their popups.
class DeveloperUiPolicy {
 public:
  /// Always false in the shipped game.
  static bool CheatsEnabled() { return _cheatsEnabledForTests; }
  static bool IsDeveloperObjectName(std::string_view name);
  /// Deactivates every developer node at or beneath `root`, which may be null.
  static void SuppressInHierarchy(Node* root);

  /// For tests and the playtest driver.
  static ScopedSwitch EnableCheatsForTests() { return ScopedSwitch(_cheatsEnabledForTests); }

 private:
  static inline bool _cheatsEnabledForTests = false;
};

}  // namespace cindervale::content
