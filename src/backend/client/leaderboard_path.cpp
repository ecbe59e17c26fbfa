/*
 * Opens the leaderboard's session and makes its calls on a path that throws instead of returning a
 * key. `OpenVantorSession` runs strictly in order: dependency check, choice of server, `connect`,
 * guest sign-in if nobody is signed in, fresh id token, `signin`, adoption of the session. The
 * server has to be chosen before the first `VantorCall`, because `Url` builds the address for the
 * server in use.
 */
#include <nlohmann/json.hpp>
#include <re2/re2.h>

#include "backend/client/calls.h"
#include "backend/client/client_state.h"
#include "backend/services/backend_services.h"
#include "engine/core/errors.h"
#include "engine/core/format.h"
#include "engine/core/unicode.h"
#include "ports/online_leaderboard_backend.h"

namespace cindervale::backend {
namespace {

constexpr double CallSeconds = 15;
constexpr double AuthSeconds = 20;

[[noreturn]] void Fail(const QXError& error) { throw OnlineLeaderboardException(error.ToString()); }

// Keeps awaiting a step that its caller has given up on, so that a late exception ends here.
template <class T>
Task<> IgnoreOutcome(Task<T> operation) {
  try {
    co_await operation;
  } catch (...) {
  }
}

/// Gives up on a step of the authentication service that takes too long. The step itself runs on.
template <class T>
Task<T> AwaitVantorFirebase(Task<T> operation) {
  // `Race` does not say who won, so `IsDone` is asked afterwards. A step that ends after 3 seconds
  // gives its result; one still running after 20 ends in NetworkError.
  if (!operation.IsDone()) co_await Race(operation, DelayUnscaled(AuthSeconds));
  if (operation.IsDone()) co_return operation.Result();
  IgnoreOutcome(operation);
  Fail(QXErrors::NetworkError);
}

bool IsAbsoluteHttps(const std::string& address) {
  static const RE2 pattern(R"((?i)https://[^\s/?#:][^\s]*)");
  return RE2::FullMatch(address, pattern);
}

void SelectCustomServer() {
  const auto config = QorvexConfig::Instance();
  if (!config) Fail(QXErrors::NetworkError);
  if (config->ConnectionType != ConnectionType::Custom || !IsAbsoluteHttps(config->ServerDomainCustom)) {
    throw OnlineLeaderboardException("ServerConfiguration");
  }
  // Reached only when both checks have passed, so a bad configuration leaves the connection type
  // alone.
  State().connectionType = ConnectionType::Custom;
}

Task<> SharedGuestSignIn(AuthService& auth) {
  std::optional<Task<>>& signIn = State().vantorGuestSignIn;
  // A sign-in still under way is handed to the second caller too. A finished one is replaced,
  // which lets a failed attempt be repeated; after a success the caller finds a current user and
  // does not come here.
  if (!signIn || signIn->IsDone()) signIn = auth.SignInAnonymously();
  return *signIn;
}

}  // namespace

Task<detail::AnyResponse> detail::VantorCall(std::string method, Json param, ResponseReader read) {
  HttpRequest request = SessionRequest(Url("user", method), param);
  request.timeoutSeconds = CallSeconds;
  const Task<HttpResponse> sent = BackendServices::Current().Https->Send(std::move(request));
  const HttpResponse response = co_await sent;

  // A status with a key of its own comes first; the next check catches the failures that have
  // none.
  if (const QXError error = ErrorOfStatus(response.status); error != QXErrors::None) Fail(error);
  if (!response.IsSuccess()) throw NetworkError(Format("The server answered {0}.", response.StatusName()));
  // A blank body and a literal `null` end alike, as a NetworkError key.
  const Json json = IsBlank(response.body) ? Json() : ParseJson(response.body);
  if (json.is_null()) Fail(QXErrors::NetworkError);

  AnyResponse reply = read(json);
  if (reply.Code != QXErrors::None) Fail(reply.Code);
  OnRemoteResult(reply);
  co_return reply;
}

Task<> QX::OpenVantorSession() {
  const std::shared_ptr<AuthService> auth = BackendServices::Current().Auth;
  const DependencyStatus status = co_await AwaitVantorFirebase(auth->CheckDependencies());
  if (status != DependencyStatus::Available) Fail(QXErrors::FirebaseError);

  SelectCustomServer();
  co_await VantorCall<Json>("connect", nullptr);

  if (!auth->CurrentUser()) co_await AwaitVantorFirebase(SharedGuestSignIn(*auth));
  // The end of the sign-in task alone does not prove that there is a user, so this is asked again.
  if (!auth->CurrentUser()) Fail(QXErrors::SignInFail);

  const std::string idToken = co_await AwaitVantorFirebase(auth->FetchFreshIdToken());
  const std::optional<QXSignInResult> session = co_await VantorCall<QXSignInResult>("signin", SignInBody(idToken));
  if (!session) throw FormatError("The sign-in reply has no result.");
  if (!AdoptSession(*session)) Fail(QXErrors::SignInFail);
}

void QX::SetVantorNickname(std::string nickname) { State().nickname = std::move(nickname); }

}  // namespace cindervale::backend
