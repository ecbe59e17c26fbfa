#include "platform/backend/desktop_backend_services.h"

#include <cstdlib>

#include <sys/utsname.h>

#include "engine/core/errors.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/unicode.h"
#include "engine/io/preferences.h"
#include "engine/net/https.h"
#include "platform/net/curl_https_client.h"

namespace cindervale::platform {
namespace {

using backend::AuthUser;

constexpr std::string_view UserIdKey = "Desktop.AnonymousUserId";

template <class T = void>
Task<T> Unavailable(std::string_view what) {
  // The task comes back already failed instead of this call throwing, so the error reaches whoever
  // awaits it, as one from a real service would.
  const CompletionSource<T> failed;
  failed.Fail(std::make_exception_ptr(InvalidOperationError(Format("{0} is unavailable on this device.", what))));
  return failed.GetTask();
}

class DesktopAuthService final : public backend::AuthService {
 public:
  Task<backend::DependencyStatus> CheckDependencies() override { co_return backend::DependencyStatus::Available; }

  // Every call carries the id in a header, so one that could not go there counts as none, to be replaced at sign-in.
  std::optional<AuthUser> CurrentUser() const override {
    const std::string userId = Preferences::GetString(UserIdKey);
    if (userId.empty() || !IsSendableInHeader(userId)) return std::nullopt;
    return AuthUser{.UserId = userId, .IsAnonymous = true};
  }

  Task<> SignInAnonymously() override {
    // A usable id is kept, so signing in again does not change the user. Only a missing or
    // unsendable one is replaced.
    if (CurrentUser()) co_return;
    if (!Preferences::GetString(UserIdKey).empty())
      Log::Warning("The stored user id could not be sent; a new one is made.");
    Preferences::SetString(UserIdKey, Random::GuidDigits());
    Preferences::Flush();
  }

  // Nobody vouches for a desktop user, and the token says as much.
  Task<std::string> FetchFreshIdToken() override {
    if (!CurrentUser()) throw InvalidOperationError("Nobody is signed in.");
    // The random part makes each token a new one, even for the same user.
    co_return "unverified." + Random::GuidDigits();
  }

  Task<> SignInWithGoogleToken(std::string) override { return Unavailable("Account sign-in"); }
  Task<> SignInWithProvider(std::string) override { return Unavailable("Account sign-in"); }
  Task<> LinkWithGoogleToken(std::string) override { return Unavailable("Account linking"); }
  Task<> LinkWithProvider(std::string) override { return Unavailable("Account linking"); }
};

class NoGoogleSignIn final : public backend::GoogleSignIn {
 public:
  Task<std::string> RequestIdToken(std::string) override { return Unavailable<std::string>("Account sign-in"); }
};

class NoAppleSignIn final : public backend::AppleSignIn {
 public:
  // There is no manager to hand out, so callers must expect null.
  std::unique_ptr<backend::AppleAuthManager> CreateManager() override { return nullptr; }
};

class NoPushService final : public backend::PushService {
 public:
  Task<> RequestPermission() override { return Unavailable("Push messaging"); }
  Task<> Subscribe(std::string) override { return Unavailable("Push messaging"); }
  Task<> Unsubscribe(std::string) override { return Unavailable("Push messaging"); }
  void AskToPostNotifications() override {}
  // Goes with the empty request above: asking changes nothing, and the answer stays the same.
  backend::NotificationPermission PermissionToPost() const override { return backend::NotificationPermission::Denied; }
};

std::string DeviceModel() {
  utsname system{};
  // Gives, for example, "Linux x86_64"; the fixed name stands in when the call fails.
  return uname(&system) == 0 ? Format("{0} {1}", system.sysname, system.machine) : "Desktop";
}

/// "ko_KR.UTF-8" gives "ko-KR"; the plain C locale has no name.
std::string CultureName() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    // Unset and empty variables are both passed over. The first one with a value decides, even if
    // it names the C locale: LC_ALL=C hides LANG=ko_KR.UTF-8.
    if (!value || !*value) continue;
    const std::string_view locale = value;
    // Drops the encoding and the modifier, so "de_DE@euro" becomes "de_DE" and "C.UTF-8" counts as
    // plain C. With neither present the search gives npos, and the whole value is kept.
    const std::string_view name = locale.substr(0, locale.find_first_of(".@"));
    return name == "C" || name == "POSIX" ? "" : ReplaceAll(name, "_", "-");
  }
  return "";
}

}  // namespace

backend::BackendServices MakeDesktopBackendServices() {
  return {.Https = std::make_shared<CurlHttpsClient>(),
          .Auth = std::make_shared<DesktopAuthService>(),
          .Google = std::make_shared<NoGoogleSignIn>(),
          .Apple = std::make_shared<NoAppleSignIn>(),
          .Push = std::make_shared<NoPushService>(),
          .DeviceModel = DeviceModel(),
          .CultureName = CultureName()};
}

void InstallDesktopBackendServices() { backend::BackendServices::Install(MakeDesktopBackendServices()); }

}  // namespace cindervale::platform
