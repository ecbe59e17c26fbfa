#pragma once

#include "engine/net/https.h"
#include "platform/layer.h"

namespace cindervale::platform {

/// HTTPS through libcurl. Each request has a thread and a connection of its own.
class CurlHttpsClient final : public HttpsClient {
 private:
  Task<HttpResponse> Transfer(HttpRequest request) override;
};

}  // namespace cindervale::platform
