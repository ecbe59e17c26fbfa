/*
 * Turns an identity held on the device into a session with the game's server. `SignIn` asks the
 * auth service for a current user and runs a device-side sign-in when there is none; `LinkAccount`
 * ties a guest to a Google or Apple account. Both then go through `OpenServerSession`, as
 * `QuickSignIn` does, which trades a fresh id token for the server's reply and passes that to
 * `AdoptSession`. Device-side steps signal failure by throwing, and the callers here turn that
 * into a `QXError`.
 */
#include <nlohmann/json.hpp>

#include "backend/client/calls.h"
#include "backend/client/client_state.h"
#include "backend/services/backend_services.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/unicode.h"
#include "engine/io/preferences.h"

namespace cindervale::backend {
namespace {

constexpr std::string_view SignInTypeKey = "SignInType";

AuthService& Auth() { return *BackendServices::Current().Auth; }

Task<std::string> RequestGoogleIdToken() {
  return BackendServices::Current().Google->RequestIdToken(QorvexConfig::Required().GoogleWebClientId);
}

// The current user must exist before this runs. A token that cannot be fetched is reported here,
// while an error in the server's reply is handed on as it came.
Task<QXError> OpenServerSession() {
  std::string idToken;
  try {
    idToken = co_await Auth().FetchFreshIdToken();
  } catch (...) {
    co_return Report(QXErrors::SignInFail);
  }
  const RemoteResult<QXSignInResult> reply = co_await QX::RemoteUser<QXSignInResult>("SignIn", SignInBody(idToken));
  if (reply.Error != QXErrors::None || !reply.Result) co_return reply.Error;
  co_return AdoptSession(*reply.Result) ? QXErrors::None : Report(QXErrors::SignInFail);
}

Task<> SignInWithGoogle() {
  const std::string idToken = co_await RequestGoogleIdToken();
  co_await Auth().SignInWithGoogleToken(idToken);
}

/// None for a type that is no way to sign in.
std::optional<Task<>> SignInOnDevice(SignInType type) {
  switch (type) {
    case SignInType::Guest:
      return Auth().SignInAnonymously();
    case SignInType::Google:
      return SignInWithGoogle();
    case SignInType::Apple:
      return Auth().SignInWithProvider(QorvexConfig::Required().AppleProviderId);
    default:
      return std::nullopt;
  }
}

// Whatever is not Google is treated as Apple, so the caller must have ruled out the other types
// first, as `LinkAccount` does.
Task<> Link(SignInType type, const std::string& googleIdToken) {
  if (type == SignInType::Google) return Auth().LinkWithGoogleToken(googleIdToken);
  return Auth().LinkWithProvider(QorvexConfig::Required().AppleProviderId);
}

void HandleLinkException(const std::exception& failure, std::string_view idToken) {
  const auto* coded = dynamic_cast<const AuthError*>(&failure);
  if (coded && coded->Code == AuthError::CredentialAlreadyInUse) {
    Report(QXErrors::LinkCredentialAlreadyInUse);
    return;
  }
  // The exception's text may quote the token, so it is masked before it reaches the log.
  Log::Error(Format("Link failed: {0}", ReplaceAll(failure.what(), idToken, "(hidden)")));
  Report(QXErrors::LinkFail);
}

}  // namespace

SignInType QX::GetSignInType() { return static_cast<SignInType>(Preferences::GetInt(SignInTypeKey)); }

void QX::SetSignInType(SignInType type) { Preferences::SetInt(SignInTypeKey, static_cast<int>(type)); }

Task<QXError> QX::QuickSignIn() {
  if (!Auth().CurrentUser()) co_return QXErrors::SignInFail;
  co_return co_await OpenServerSession();
}

Task<QXError> QX::SignIn(SignInType type) {
  // `type` counts only when nobody is signed in. With a guest already present, asking for Google
  // opens the guest's session; moving to Google is the work of `LinkAccount`.
  if (!Auth().CurrentUser()) {
    try {
      const std::optional<Task<>> signIn = SignInOnDevice(type);
      if (!signIn) co_return QXErrors::SignInFail;
      co_await *signIn;
    } catch (...) {
      co_return Report(QXErrors::SignInFail);
    }
  }
  co_return co_await OpenServerSession();
}

Task<QXError> QX::LinkAccount(SignInType type) {
  if (!IsGuest()) co_return Report(QXErrors::LinkAlreadyLinked);
  if (type != SignInType::Google && type != SignInType::Apple) co_return QXErrors::SignInFail;

  // Declared outside both `try` blocks because the second handler needs it to mask the token.
  std::string googleIdToken;
  try {
    if (type == SignInType::Google) googleIdToken = co_await RequestGoogleIdToken();
  } catch (...) {
    co_return Report(QXErrors::LinkFail);
  }

  try {
    co_await Link(type, googleIdToken);
  } catch (const std::exception& failure) {
    HandleLinkException(failure, googleIdToken);
    co_return QXErrors::LinkFail;
  }
  // The link already stands at this point, so an error from here means only that the new session
  // did not open.
  co_return co_await OpenServerSession();
}

}  // namespace cindervale::backend
