#pragma once

#include <array>

#include "engine/core/event.h"
#include "publisher/layer.h"

namespace cindervale::publisher {

/// Switches the app analytics on and tells them of every paid ad, whoever showed it.
class NauvoFirebaseEvent {
 public:
  void Initialize();

 private:
  void TrackImpressions();

  ScopedSubscription _onAdsInitialized;
  std::array<ScopedSubscription, 4> _onRevenuePaid;
};

}  // namespace cindervale::publisher
