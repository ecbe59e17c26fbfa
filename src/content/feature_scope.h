#pragma once

#include "content/scoped_switch.h"
#include "content/shared/enums.h"

namespace cindervale::content {

/// Which features this build has. Whether the player has earned one is `SoftLaunchContent::IsLobbyFeatureUnlocked`.
class SoftLaunchFeatureScope {
 public:
  /// Always false in the shipped game.
  static bool PostLaunchFeaturesEnabled() { return _postLaunchFeaturesEnabledForTests; }
  static bool IsLobbyFeatureEnabled(LobbyFeatureId feature);

  /// For tests and the playtest driver.
  static ScopedSwitch EnablePostLaunchForTests() { return ScopedSwitch(_postLaunchFeaturesEnabledForTests); }

 private:
  static inline bool _postLaunchFeaturesEnabledForTests = false;
};

}  // namespace cindervale::content
