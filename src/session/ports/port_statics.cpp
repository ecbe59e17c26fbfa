/*
 * Calls the static resets of five outside-service ports in one place; a further port with static
 * state is covered only once its own reset is added here.
 */
#include "session/ports/port_statics.h"

#include "session/ports/in_app_purchase_service.h"
#include "session/ports/online_leaderboard_service.h"
#include "session/ports/privacy_center_service.h"
#include "session/ports/publisher_analytics.h"
#include "session/ports/rewarded_ad_service.h"

namespace cindervale::session {

void ResetPortStatics() {
  RewardedAdService::ResetState();
  PrivacyCenterService::ResetState();
  InAppPurchaseService::ResetState();
  OnlineLeaderboardService::ResetFactory();
  PublisherAnalytics::Reset();
}

}  // namespace cindervale::session
