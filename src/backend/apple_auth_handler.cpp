/*
 * Signs the player in with Apple, first quietly and then by asking. Both ways go through
 * `Attempt`, which turns the manager's two callbacks into one task and pairs the credential with
 * the nonce made for that request. The manager is created on demand and updated every frame while
 * the component lives.
 */
#include "backend/apple_auth_handler.h"

#include "backend/services/backend_services.h"
#include "engine/core/crypto.h"
#include "engine/core/errors.h"
#include "engine/scene/node.h"

namespace cindervale::backend {
namespace {

constexpr std::string_view NonceAlphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-._";
constexpr int NonceLength = 32;
constexpr std::size_t BytesPerDraw = 16;

}  // namespace

AppleAuthHandler& AppleAuthHandler::Instance() {
  static Handle<AppleAuthHandler> instance;
  // The handle turns empty when the node is destroyed, and the next call then makes a new one.
  if (!instance) instance = Node::Create("AppleAuthHandler").Add<AppleAuthHandler>();
  return *instance;
}

Task<std::optional<AppleLoginResult>> AppleAuthHandler::SignIn() {
  if (!EnsureManager()) co_return std::nullopt;
  // The component may be destroyed while the quick login is awaited. The handle shows that, and no
  // member is touched afterwards.
  const Handle<AppleAuthHandler> self = this;
  const std::optional<AppleLoginResult> quick = co_await AppleQuickLogin();
  if (quick || !self) co_return quick;
  co_return co_await AppleLogin();
}

void AppleAuthHandler::OnStart() { EnsureManager(); }

void AppleAuthHandler::OnUpdate() {
  if (_appleAuthManager) _appleAuthManager->Update();
}

// The first sign-in comes in the frame that made the handler, before it has started.
AppleAuthManager* AppleAuthHandler::EnsureManager() {
  if (!_appleAuthManager) _appleAuthManager = BackendServices::Current().Apple->CreateManager();
  return _appleAuthManager.get();
}

// Only the hash of the nonce goes into the request, while the raw nonce is kept for the result.
// Giving up and a credential that is no Apple ID both complete with none.
Task<std::optional<AppleLoginResult>> AppleAuthHandler::Attempt(Login login) {
  const CompletionSource<std::optional<AppleLoginResult>> completion;
  const std::string rawNonce = GenerateRandomString(NonceLength);
  const auto giveUp = [completion] { completion.Complete(std::nullopt); };
  const auto accept = [completion, rawNonce](const AppleCredential& credential) {
    completion.Complete(credential.IsAppleId ? std::optional(AppleLoginResult{credential, rawNonce}) : std::nullopt);
  };
  std::invoke(login, *_appleAuthManager, GenerateSHA256NonceFromRawNonce(rawNonce), accept, giveUp);
  return completion.GetTask();
}

std::string AppleAuthHandler::GenerateRandomString(int length) {
  if (length <= 0) throw ArgumentError("Expected nonce to have positive length");
  std::string text;
  while (std::ssize(text) < length) {
    for (const std::uint8_t byte : SecureRandomBytes(BytesPerDraw)) {
      // A byte counts only if it is itself an index into the 64 characters: 10 gives "A", 64 is
      // dropped. This keeps all characters equally likely and uses about a quarter of the bytes,
      // so 32 characters take some eight draws.
      if (byte < NonceAlphabet.size() && std::ssize(text) < length) text += NonceAlphabet[byte];
    }
  }
  return text;
}

std::string AppleAuthHandler::GenerateSHA256NonceFromRawNonce(std::string_view rawNonce) { return Sha256Hex(rawNonce); }

}  // namespace cindervale::backend
