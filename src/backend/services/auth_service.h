#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "backend/layer.h"
#include "engine/core/task.h"

namespace cindervale::backend {

enum class DependencyStatus : int { Available, UnavailableDisabled, UnavailableUpdateRequired, UnavailableOther };

struct AuthUser {
  std::string UserId;
  bool IsAnonymous = false;
};

/// A failure to which the authentication service gave a code.
struct AuthError : std::runtime_error {
  static constexpr int CredentialAlreadyInUse = 10;

  AuthError(int code, const std::string& message) : std::runtime_error(message), Code(code) {}

  int Code;
};

/// Says who the player is, and remembers it between launches. A step that the player cancels fails like any other.
class AuthService {
 public:
  virtual ~AuthService() = default;

  virtual Task<DependencyStatus> CheckDependencies() = 0;
  virtual std::optional<AuthUser> CurrentUser() const = 0;
  /// The current user's proof of identity, never a cached one. It must never reach a log.
  virtual Task<std::string> FetchFreshIdToken() = 0;

  virtual Task<> SignInAnonymously() = 0;
  virtual Task<> SignInWithGoogleToken(std::string idToken) = 0;
  virtual Task<> SignInWithProvider(std::string providerId) = 0;

  /// Ties the current user to an account; the user id stays.
  virtual Task<> LinkWithGoogleToken(std::string idToken) = 0;
  virtual Task<> LinkWithProvider(std::string providerId) = 0;
};

}  // namespace cindervale::backend
