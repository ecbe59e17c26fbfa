/*
 * Resets the ports one after another through their own static reset methods and keeps no state
 * here; analytics, which the rewarded ad service reports to, comes last.
 */
#include "ports/port_statics.h"

#include "ports/in_app_purchase_service.h"
#include "ports/online_leaderboard_service.h"
#include "ports/privacy_center_service.h"
#include "ports/publisher_analytics.h"
#include "ports/rewarded_ad_service.h"

namespace cindervale::session {

void ResetPortStatics() {
  RewardedAdService::ResetState();
  PrivacyCenterService::ResetState();
  InAppPurchaseService::ResetState();
  OnlineLeaderboardService::ResetFactory();
  PublisherAnalytics::Reset();
}

}  // namespace cindervale::session
