/*
 * Carries the ordinary server calls, one at a time, and turns their failures into error keys.
 * `RemoteCall` takes the gate in `State().busy`, `Attempt` guards the exchange and may ask the
 * player about a retry, `Exchange` sends and logs, and `Conclude` judges the reply. An empty
 * outcome from `Attempt` means another round.
 */
#include <nlohmann/json.hpp>

#include "backend/client/calls.h"
#include "backend/client/client_state.h"
#include "backend/client/redactor.h"
#include "backend/services/backend_services.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/unicode.h"

namespace cindervale::backend {
namespace {

using Outcome = RemoteResult<std::any>;

Outcome Failure(const QXError& error) { return {std::nullopt, error}; }

void TellBusy(bool busy) {
  if (const auto hook = QX::OnBusy) Guarded([&] { hook(busy); });
}

bool IsGateFree() { return !State().busy; }

// Touches ASCII letters only and ignores the locale: "GetGuildInfo" becomes "getguildinfo".
std::string ToAsciiLower(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

Outcome Conclude(const HttpResponse& response, detail::ResponseReader read, const Redactor& redactor) {
  const QXError statusError = ErrorOfStatus(response.status);
  // Returned before `Report`, so the error hook is not told of it here.
  if (statusError == QXErrors::VersionMismatch) return Failure(statusError);
  // Reading goes on after the report, because the body may carry a more exact code.
  if (statusError != QXErrors::None) Report(statusError);

  if (IsBlank(response.body)) {
    Log::Error(Format("Error : Empty response body (status: {0})", response.StatusName()));
    return Failure(QXErrors::Unknown);
  }

  detail::AnyResponse reply = read(ParseJson(response.body));
  // JSON without a code under a failure status is a gateway's error page, not the server saying yes.
  const bool isErrorPage = !reply.Code.Name && !response.IsSuccess();
  // An error page takes the key of its status, or Unknown if the status has none. A reply without
  // a code under a success status keeps None.
  if (isErrorPage) reply.Code = statusError == QXErrors::None ? QXErrors::Unknown : statusError;

  if (reply.Code == QXErrors::None) {
    OnRemoteResult(reply);
    return {reply.Result, QXErrors::None};
  }
  const Json message = reply.Message ? *reply.Message : Json();
  Log::Error(Format("Error : {0} {1}", reply.Code, redactor.Value(message)));
  // The status key of an error page was reported above; a second report would tell the hook twice.
  const bool alreadyReported = isErrorPage && statusError != QXErrors::None;
  if (!alreadyReported) Report(reply.Code, message);
  return {reply.Result, reply.Code};
}

Task<Outcome> Exchange(std::string prefix, std::string method, Json param, detail::ResponseReader read) {
  const std::string url = Url(prefix, ToAsciiLower(method));
  Log::Debug(url);
  // Built before the wait, so that it hides the token in use when the request was made, even if
  // the session changes meanwhile.
  const Redactor redactor(State().token, param);
  const Task<HttpResponse> sent = BackendServices::Current().Https->Send(SessionRequest(url, param));
  const HttpResponse response = co_await sent;
  Log::Debug(Format("StatusCode : {0}, responseString : {1}", response.StatusName(), redactor.Reply(response.body)));
  co_return Conclude(response, read, redactor);
}

Task<bool> AskToRetry(std::string message) {
  // A copy, so that the hook being run stays alive if the application replaces it during the wait.
  const auto prompt = QX::OnRetryPrompt;
  if (!prompt) co_return false;
  try {
    const Task<bool> answer = prompt(QXErrors::NetworkError, message);
    co_return co_await answer;
  } catch (...) {
    Log::Exception();
    co_return false;
  }
}

/// None when the network failed and the player wants another try.
Task<std::optional<Outcome>> Attempt(Task<Outcome> exchange) {
  // Carries the message out of the handler, since `co_await` is not allowed inside a catch block
  // and the prompt has to be awaited.
  std::string networkFailure;
  try {
    co_return co_await exchange;
  } catch (const NetworkError& error) {
    networkFailure = error.what();
    const bool timedOut = dynamic_cast<const NetworkTimeout*>(&error);
    Log::Error((timedOut ? "NetworkError(Timeout) : " : "NetworkError : ") + networkFailure);
  } catch (...) {
    const std::string message = MessageOf(std::current_exception());
    Log::Error("Error : " + message);
    // Only network failures are offered for a retry; any other exception ends the call as Unknown.
    co_return Failure(Report(QXErrors::Unknown, message));
  }

  const bool retry = co_await AskToRetry(networkFailure);
  if (retry) co_return std::nullopt;
  co_return Failure(QXErrors::NetworkError);
}

Task<QXError> KeyOf(Task<RemoteResult<Json>> call) {
  const RemoteResult<Json> outcome = co_await call;
  co_return outcome.Error;
}

}  // namespace

Task<Outcome> detail::RemoteCall(std::string prefix, std::string method, Json param, ResponseReader read) {
  std::optional<Outcome> outcome;
  while (!outcome) {
    // Nothing is awaited between the end of this wait and taking the gate, so on the main thread
    // no second call can slip in.
    co_await WaitUntil(IsGateFree);
    State().busy = true;
    TellBusy(true);
    // The arguments are copied, because another round needs them again. The gate stays taken while
    // the player is being asked.
    outcome = co_await Attempt(Exchange(prefix, method, param, read));
    TellBusy(false);
    // Freed after each round, even before a retry, so a waiting call may go first. A call started
    // from the busy hook still finds the gate taken and waits.
    State().busy = false;
  }
  co_return *outcome;
}

Task<QXError> QX::RemoteUser(std::string method, const Json& param) {
  return KeyOf(RemoteUser<Json>(std::move(method), param));
}

Task<QXError> QX::RemoteGuild(std::string method, const Json& param) {
  return KeyOf(RemoteGuild<Json>(std::move(method), param));
}

}  // namespace cindervale::backend
