#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/task.h"

namespace cindervale::engine {

struct HttpRequest {
  std::string url;
  /// Sent in this order. A value may be empty.
  std::vector<std::pair<std::string, std::string>> headers;
  /// With a body the request is a POST, without one a GET.
  std::optional<std::string> body;
  /// For the whole exchange, in real time.
  double timeoutSeconds = 100;
  /// A PEM file of authorities to trust beside the system's; empty for none.
  std::string extraCaFile;
};

struct HttpResponse {
  int status = 0;
  std::string body;

  bool IsSuccess() const { return status >= 200 && status <= 299; }
  /// Such as "OK" or "NotFound"; the number where the status has no common name.
  std::string StatusName() const;
};

/// No whole reply arrived.
struct NetworkError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct NetworkTimeout : NetworkError {
  using NetworkError::NetworkError;
};

/// False for a text with a control character, which could end a header's line and start a header of its own. Such a
/// header is never sent.
bool IsSendableInHeader(std::string_view text);

/// Speaks HTTPS and nothing else, always checks the certificate and the host, and follows no redirect.
class HttpsClient {
 public:
  virtual ~HttpsClient() = default;

  /// Never blocks the frame, and is abandoned at quit. Any status is a reply; the lack of one is a `NetworkError`.
  /// A header with a control character fails the task with an `ArgumentError` before anything is sent.
  Task<HttpResponse> Send(HttpRequest request);

 private:
  virtual Task<HttpResponse> Transfer(HttpRequest request) = 0;
};

}  // namespace cindervale::engine
