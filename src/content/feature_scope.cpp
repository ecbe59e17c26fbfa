/*
 * A feature is off only when it is post-launch and the post-launch switch is off.
 */
#include "content/feature_scope.h"

namespace cindervale::content {

bool SoftLaunchFeatureScope::IsLobbyFeatureEnabled(LobbyFeatureId feature) {
  return !IsPostLaunchFeature(feature) || PostLaunchFeaturesEnabled();
}

}  // namespace cindervale::content
