#include "content/feature_scope.h"

namespace cindervale::content {

bool SoftLaunchFeatureScope::IsLobbyFeatureEnabled(LobbyFeatureId feature) {
  switch (feature) {
    case LobbyFeatureId::Options:
    case LobbyFeatureId::Attendance:
    case LobbyFeatureId::Ranking:
    case LobbyFeatureId::Rebirth:
    case LobbyFeatureId::Weapons:
    case LobbyFeatureId::Challenge:
    case LobbyFeatureId::AutoGem:
    case LobbyFeatureId::Buffs:
      return true;
    default:
      return PostLaunchFeaturesEnabled();
  }
}

}  // namespace cindervale::content
