/*
 * Checks outgoing headers, names statuses, and wraps the transfer that a derived client supplies.
 * `Send` is the public way in, and it passes the request to the private `Transfer` only after the
 * header check. An implementation therefore need not repeat that check.
 */
#include "engine/net/https.h"

#include <algorithm>

#include "engine/core/errors.h"
#include "engine/core/format.h"
#include "engine/core/unicode.h"

namespace cindervale::engine {
namespace {

constexpr std::pair<int, std::string_view> StatusNames[] = {
    {200, "OK"},
    {201, "Created"},
    {202, "Accepted"},
    {204, "NoContent"},
    {301, "MovedPermanently"},
    {302, "Found"},
    {304, "NotModified"},
    {307, "TemporaryRedirect"},
    {308, "PermanentRedirect"},
    {400, "BadRequest"},
    {401, "Unauthorized"},
    {403, "Forbidden"},
    {404, "NotFound"},
    {405, "MethodNotAllowed"},
    {408, "RequestTimeout"},
    {409, "Conflict"},
    {426, "UpgradeRequired"},
    {429, "TooManyRequests"},
    {500, "InternalServerError"},
    {501, "NotImplemented"},
    {502, "BadGateway"},
    {503, "ServiceUnavailable"},
    {504, "GatewayTimeout"},
};

}  // namespace

// Decoded first, so that whole characters are judged and not the single bytes of a longer one.
bool IsSendableInHeader(std::string_view text) { return std::ranges::none_of(DecodeUtf8(text), IsControl); }

std::string HttpResponse::StatusName() const {
  // A status outside the table, such as 418, falls through to its digits.
  for (const auto& [code, name] : StatusNames) {
    if (code == status) return std::string(name);
  }
  return std::to_string(status);
}

// Taken by value, so that the coroutine owns the request after the caller's has gone.
Task<HttpResponse> HttpsClient::Send(HttpRequest request) {
  for (const auto& [name, value] : request.headers) {
    // The value may be a secret, so it is not quoted.
    if (!IsSendableInHeader(name + value))
      throw ArgumentError(Format("The header {0} holds a control character.", name));
  }
  const Task<HttpResponse> transfer = Transfer(std::move(request));
  co_return co_await transfer;
}

}  // namespace cindervale::engine
