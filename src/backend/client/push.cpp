/*
 * Keeps the push subscription in line with the player's stored choice. A change goes to the push
 * service first and reaches the preferences only if that succeeds. Failed service steps become a
 * warning and a false result.
 */
#include "backend/client/qx.h"
#include "backend/services/backend_services.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/io/preferences.h"

namespace cindervale::backend {
namespace {

PushService& Push() { return *BackendServices::Current().Push; }

// Any answer counts, a refusal included.
bool IsPromptAnswered() { return Push().PermissionToPost() != NotificationPermission::RequestPending; }

// `name` is read after the wait, so it must outlive the step; the callers pass literals.
Task<bool> Succeeds(Task<> step, const char* name) {
  try {
    co_await step;
    co_return true;
  } catch (const std::exception& error) {
    Log::Warning(Format("Push {0} failed: {1}", name, error.what()));
    co_return false;
  }
}

// A refusal does not stop the subscription: the player may allow notifications later, in the system's settings.
Task<bool> SubscribePush() {
  co_await Succeeds(Push().RequestPermission(), "permission request");
  Push().AskToPostNotifications();
  // Has no time limit: the subscription starts only once the permission is no longer pending.
  co_await WaitUntil(IsPromptAnswered);
  co_return co_await Succeeds(Push().Subscribe(std::string(QX::PushTopic)), "subscription");
}

Task<bool> UnsubscribePush() { return Succeeds(Push().Unsubscribe(std::string(QX::PushTopic)), "unsubscription"); }

Task<bool> ApplyChoice(bool subscribed) { return subscribed ? SubscribePush() : UnsubscribePush(); }

}  // namespace

bool QX::IsPushSubscribed() { return Preferences::GetInt(PushPrefKey, 1) == 1; }

bool QX::IsOsPushAuthorized() { return Push().PermissionToPost() == NotificationPermission::Allowed; }

// The outcome is dropped: after a failure the stored choice stands, and the next call tries to
// apply it again.
Task<> QX::InitPush() { co_await ApplyChoice(IsPushSubscribed()); }

Task<bool> QX::SetPushSubscribed(bool enabled) {
  const bool applied = co_await ApplyChoice(enabled);
  if (!applied) co_return false;
  Preferences::SetInt(PushPrefKey, enabled ? 1 : 0);
  Preferences::Flush();
  co_return true;
}

Task<bool> QX::TogglePushSubscribed() { return SetPushSubscribed(!IsPushSubscribed()); }

}  // namespace cindervale::backend
