/*
 * Starts the Facebook SDK and tells it when the app becomes active. Bootstrap adds the component
 * only if both the app id and the client token are set. Initialize brings up the native side first
 * and the SDK after it, and both of its paths lead to Activate, which also runs on each return
 * from a pause.
 */
#include "publisher/facebook_publisher_bootstrap.h"

#include "engine/core/errors.h"
#include "engine/core/exception_name.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/unicode.h"
#include "engine/scene/node.h"
#include "publisher/sdk/nauvo_diagnostics.h"
#include "publisher/sdk/publisher_settings.h"
#include "publisher/services/publisher_services.h"

namespace cindervale::publisher {
namespace {

SocialEvents& Social() { return *PublisherServices::Current().Social; }

}  // namespace

void FacebookPublisherBootstrap::Bootstrap() {
  const PublisherSettings& settings = PublisherSettings::Current();
  if (IsBlank(settings.SocialAppId) || IsBlank(settings.SocialClientToken)) {
    return Log::Warning("[Publisher] Facebook App ID / Client Token missing; Facebook tracking is inactive.");
  }
  Node::Create("[FacebookPublisher]").Add<FacebookPublisherBootstrap>();
}

void FacebookPublisherBootstrap::OnPause(bool paused) {
  // The game may resume before the SDK is ready; Activate then only writes a diagnostic.
  if (!paused) Activate();
}

void FacebookPublisherBootstrap::Initialize() {
  NauvoDiagnostics::Write("facebook_init_requested");
  try {
    Social().EnableNativeAutoInitialization();
    const bool nativeReady = Social().IsNativeFullyInitialized();
    NauvoDiagnostics::Write("facebook_native_init", Format("fully_initialized={0}", nativeReady));
    // Caught just below, so an incomplete native start is recorded like any other failure and
    // Activate is not reached from here.
    if (!nativeReady) throw InvalidOperationError("Facebook native SDK initialization is incomplete.");

    Social().IsInitialized() ? Activate() : Social().Initialize(Activate);
  } catch (...) {
    NauvoDiagnostics::Write("facebook_init_failed", TypeNameOf(std::current_exception()));
    Log::Exception();
  }
}

void FacebookPublisherBootstrap::Activate() {
  if (!Social().IsInitialized()) return NauvoDiagnostics::Write("facebook_not_ready");
  // Both kinds of collection are switched on before the activation is reported, and again at each
  // later activation.
  Social().EnableAutomaticAppEvents();
  Social().EnableAdvertiserIdCollection();
  Social().ActivateApp();
  NauvoDiagnostics::Write("facebook_activate_called");
}

}  // namespace cindervale::publisher
