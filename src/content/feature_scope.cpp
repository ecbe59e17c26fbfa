#include "content/feature_scope.h"

namespace cindervale::content {

bool SoftLaunchFeatureScope::IsLobbyFeatureEnabled(LobbyFeatureId feature) {
  if (IsDefined(feature) && !LobbyFeatureRows[static_cast<int>(feature)].postLaunch) return true;
  return PostLaunchFeaturesEnabled();
}

}  // namespace cindervale::content
