#include "publisher/sdk/nauvo_context.h"

#include "engine/core/saturate.h"

namespace cindervale::publisher {
namespace {

/// Rounded as the marks are, so that a mark just set is never in the future.
float PlayTimeAsStored() { return static_cast<float>(NauvoSdk::Context::PlayTime); }

}  // namespace

int StoredCount::Increment() const {
  Set(SaturatingAdd(Get(), 1));
  return Get();
}

void PlayTimeMark::SetToNow() const { Preferences::SetFloat(key, PlayTimeAsStored()); }

float PlayTimeMark::SecondsSince() const { return PlayTimeAsStored() - Get(); }

void NauvoSdk::Context::Reset() {
  PlayTime = SessionPlayTime = 0;
  ShowBannerAdsOnInitialized = true;
  LastISPlacementId = LastRVPlacementId = 0;
  LastISPlacementName.clear();
  LastRVPlacementName.clear();
  NotificationAgreed = false;
}

}  // namespace cindervale::publisher
