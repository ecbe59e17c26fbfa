#pragma once

#include <functional>
#include <memory>
#include <string>

#include "backend/layer.h"
#include "engine/core/task.h"

namespace cindervale::backend {

class GoogleSignIn {
 public:
  virtual ~GoogleSignIn() = default;
  /// Lets the player pick an account and gives its id token.
  virtual Task<std::string> RequestIdToken(std::string webClientId) = 0;
};

struct AppleCredential {
  /// False for other kinds, such as a stored password.
  bool IsAppleId = true;
  std::string User;
  std::string IdentityToken;
  std::string AuthorizationCode;
};

/// Each login ends in one of its two callbacks, which are delivered from `Update`.
class AppleAuthManager {
 public:
  using OnSuccess = std::function<void(const AppleCredential&)>;
  using OnError = std::function<void()>;

  virtual ~AppleAuthManager() = default;

  virtual void Update() = 0;
  /// Uses a credential that the device already holds.
  virtual void QuickLogin(const std::string& nonce, OnSuccess onSuccess, OnError onError) = 0;
  /// Asks the player, for neither a name nor an e-mail address.
  virtual void LoginWithAppleId(const std::string& nonce, OnSuccess onSuccess, OnError onError) = 0;
};

class AppleSignIn {
 public:
  virtual ~AppleSignIn() = default;
  /// Null where the platform has no such sign-in.
  virtual std::unique_ptr<AppleAuthManager> CreateManager() = 0;
};

}  // namespace cindervale::backend
