#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "backend/layer.h"
#include "engine/core/json.h"

namespace cindervale::backend {

/// Makes what a server sent fit for the log. It hides the session key that a reply hands out, and the secrets that the
/// request carried, which an error page may well repeat.
class Redactor {
 public:
  Redactor(std::string sessionKey, const Json& requestBody);

  std::string Reply(std::string_view text) const;
  /// A text as it stands, null as nothing, anything else as JSON.
  std::string Value(Json value) const;

 private:
  std::string HideKnownSecrets(std::string text) const;

  std::vector<std::string> _secrets;
  bool _isSignIn = false;
};

}  // namespace cindervale::backend
