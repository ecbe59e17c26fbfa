#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "backend/services/account_providers.h"
#include "engine/scene/component.h"

namespace cindervale::backend {

struct AppleLoginResult {
  AppleCredential Credential;
  /// The nonce whose hash went into the request, for whoever checks the credential.
  std::string RawNonce;
};

/// Signs in with a credential that the device already holds, or else asks the player.
class AppleAuthHandler final : public Component {
 public:
  /// Made on first use, on a node of its own.
  static AppleAuthHandler& Instance();

  /// None when the player declined or the platform has no such sign-in.
  Task<std::optional<AppleLoginResult>> SignIn();

 private:
  using Login = void (AppleAuthManager::*)(const std::string&, AppleAuthManager::OnSuccess, AppleAuthManager::OnError);

  void OnStart() override;
  void OnUpdate() override;

  AppleAuthManager* EnsureManager();
  Task<std::optional<AppleLoginResult>> AppleQuickLogin() { return Attempt(&AppleAuthManager::QuickLogin); }
  Task<std::optional<AppleLoginResult>> AppleLogin() { return Attempt(&AppleAuthManager::LoginWithAppleId); }
  Task<std::optional<AppleLoginResult>> Attempt(Login login);

  static std::string GenerateRandomString(int length);
  static std::string GenerateSHA256NonceFromRawNonce(std::string_view rawNonce);

  std::unique_ptr<AppleAuthManager> _appleAuthManager;
};

}  // namespace cindervale::backend
