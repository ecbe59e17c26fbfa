/*
 * Fakes for the account, Google and push services that log named steps for tests to compare. A
 * test may give a step an outcome with Hold or Fail before the call that reaches it; otherwise the
 * step succeeds. The account fake changes its user only after the step has succeeded. Step names
 * include the argument, so they also show which provider, token or topic was passed.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "backend/services/backend_services.h"

namespace cindervale::backend {

/// Records the steps of a fake service. A step succeeds at once unless it has been given an outcome.
class ScriptedSteps {
 public:
  // In the order in which they began, including steps that then wait or fail.
  std::vector<std::string> steps;

  /// The step waits until the test completes or fails what is returned.
  CompletionSource<> Hold(const std::string& step) { return _outcomes[step] = {}; }
  // The outcome stays in the map, so the step fails on every later run until Hold or Fail replaces
  // it. Taking the error by its own type keeps a derived exception such as AuthError whole.
  void Fail(const std::string& step, auto error) {
    const CompletionSource<> outcome = Hold(step);
    outcome.Fail(std::make_exception_ptr(error));
  }

 protected:
  // Takes the name by value because the coroutine may outlive the caller's string. It is recorded
  // before the wait, so a test can see that a held step has been reached.
  Task<> Run(std::string step) {
    steps.push_back(step);
    // Looks before reading, because indexing the map would create an outcome that nobody completes
    // and the step would hang.
    if (_outcomes.contains(step)) co_await _outcomes.at(step).GetTask();
  }

 private:
  std::map<std::string, CompletionSource<>> _outcomes;
};

class FakeAccounts final : public AuthService, public GoogleSignIn, public ScriptedSteps {
 public:
  static constexpr char IdToken[] = "secret-id-token";

  DependencyStatus status = DependencyStatus::Available;
  // Empty while nobody is signed in. Tests may also set it directly to begin as a guest or a
  // linked user.
  std::optional<AuthUser> user;

  Task<DependencyStatus> CheckDependencies() override { co_return status; }
  std::optional<AuthUser> CurrentUser() const override { return user; }

  Task<std::string> FetchFreshIdToken() override {
    co_await Run("token");
    co_return IdToken;
  }

  Task<std::string> RequestIdToken(std::string webClientId) override {
    co_await Run("pick " + webClientId);
    // This token turns up in the next step's name, as in "signin picked" or "link picked".
    co_return "picked";
  }

  Task<> SignInAnonymously() override { return Become("guest", true); }
  Task<> SignInWithGoogleToken(std::string idToken) override { return Become("signin " + idToken, false); }
  Task<> SignInWithProvider(std::string providerId) override { return Become("signin " + providerId, false); }
  Task<> LinkWithGoogleToken(std::string idToken) override { return Become("link " + idToken, false); }
  Task<> LinkWithProvider(std::string providerId) override { return Become("link " + providerId, false); }

 private:
  // A failed step throws at the wait, so the earlier user stays. The id is the same for every kind
  // of account, so linking a guest changes only the anonymous flag.
  Task<> Become(std::string step, bool anonymous) {
    co_await Run(step);
    user = AuthUser{"user-1", anonymous};
  }
};

class FakePush final : public PushService, public ScriptedSteps {
 public:
  NotificationPermission permission = NotificationPermission::Denied;

  Task<> RequestPermission() override { return Run("permission"); }
  Task<> Subscribe(std::string topic) override { return Run("subscribe " + topic); }
  Task<> Unsubscribe(std::string topic) override { return Run("unsubscribe " + topic); }
  // Recorded directly and not through Run, so Hold and Fail have no effect on it.
  void AskToPostNotifications() override { steps.push_back("prompt"); }
  NotificationPermission PermissionToPost() const override { return permission; }
};

}  // namespace cindervale::backend
