/*
 * Gathers the layer's start-up work into one function for each load phase: registering component
 * types, clearing static state, and starting the parts before and after the first scene. The start
 * functions wrap each part in Guarded, so a failure stays with the part that caused it.
 */
#include "publisher/publisher_hooks.h"

#include "engine/scene/template.h"
#include "publisher/app_lovin_rewarded_ad_player.h"
#include "publisher/facebook_publisher_bootstrap.h"
#include "publisher/nauvo_publisher_bootstrap.h"
#include "publisher/publisher_diagnostics_recorder.h"
#include "publisher/sdk/nauvo_ads.h"
#include "publisher/sdk/nauvo_multi_lang_text.h"
#include "publisher/sdk/nauvo_play_timer.h"
#include "publisher/sdk/nauvo_privacy_policy.h"
#include "publisher/sdk/nauvo_remote_config.h"
#include "publisher/services/publisher_services.h"

namespace cindervale::publisher {

void RegisterPublisherComponents() {
  // The key is plain text, so renaming a class leaves it as it was.
  ComponentTypes::Add<NauvoSdk>("NauvoSdk");
  ComponentTypes::Add<NauvoPlayTimer>("NauvoPlayTimer");
  ComponentTypes::Add<NauvoPrivacyPolicyPopUp>("NauvoPrivacyPolicyPopUp");
  ComponentTypes::Add<NauvoSimplePopup>("NauvoSimplePopup");
  ComponentTypes::Add<NauvoMultiLangText>("NauvoMultiLangText");
}

void ResetPublisherStatics() {
  PublisherDiagnosticsRecorder::ResetLog();
  NauvoSdk::Context::Reset();
  NauvoSdk::RemoteConfig::Predefined::Reset();
  NauvoSdk::Ads::OnReceivedReward.Clear();
  PublisherServices::Uninstall();
}

// None of these depends on another, so one that fails does not hold up the rest.
void StartPublisherBeforeScene() {
  Guarded(NauvoSdk::RuntimeInitializeOnLoad);
  // Writes the platform's name from PublisherServices, which is one reason the services must be
  // installed before this phase.
  Guarded(PublisherDiagnosticsRecorder::Bootstrap);
  Guarded(NauvoPublisherBootstrap::PrepareAdvertising);
  Guarded(AppLovinRewardedAdPlayer::Bootstrap);
}

void StartPublisherAfterScene() {
  // Depends on the earlier phase: PrepareAdvertising has begun the advertising configuration that
  // this component completes once the SDK is ready.
  Guarded(NauvoPublisherBootstrap::Bootstrap);
  Guarded(FacebookPublisherBootstrap::Bootstrap);
}

}  // namespace cindervale::publisher
