#pragma once

#include <memory>
#include <string>

#include "publisher/services/ad_mediation.h"
#include "publisher/services/app_analytics.h"
#include "publisher/services/attribution_service.h"
#include "publisher/services/remote_config_service.h"
#include "publisher/services/social_events.h"

namespace cindervale::publisher {

/// What the publisher's code needs of the device it runs on.
struct PublisherServices {
  std::shared_ptr<AdMediation> Ads;
  std::shared_ptr<AttributionService> Attribution;
  std::shared_ptr<AppAnalytics> Analytics;
  std::shared_ptr<RemoteConfigService> RemoteConfig;
  std::shared_ptr<SocialEvents> Social;
  /// Such as "Android".
  std::string PlatformName;

  /// Before the publisher's load hooks, with all five services. They stay until the next start of the game.
  static void Install(PublisherServices services);
  static void Uninstall();
  /// Throws before `Install`.
  static const PublisherServices& Current();
};

}  // namespace cindervale::publisher
