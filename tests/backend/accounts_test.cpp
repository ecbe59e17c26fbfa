/*
 * Checks signing in, linking, deleting a user, the push choice and the Apple login handler. A test
 * first scripts a failure on a fake or a reply on the fixture server, then drives the call with
 * Await. It judges the result by the returned error, the hooks heard, the steps the fakes recorded
 * and the requests the server got. The scripting must come before the call that is to meet it.
 */
#include "backend/apple_auth_handler.h"
#include "backend/backend_fixture.h"
#include "engine/core/crypto.h"
#include "engine/io/preferences.h"

namespace cindervale::backend {
namespace {

using testing::ElementsAre;

using Accounts = BackendTest;

TEST_F(Accounts, SignsInOnTheDeviceOnlyWhenNobodyIs) {
  // These two refusals come back only as return values. The error hook stays silent, which is why
  // heard is still empty after them.
  EXPECT_EQ(Await(QX::QuickSignIn()), QXErrors::SignInFail);
  EXPECT_EQ(Await(QX::SignIn(SignInType::None)), QXErrors::SignInFail);
  EXPECT_TRUE(heard.empty());

  // The step's name ends in the configured AppleProviderId, which the fixture sets to "provider".
  // A failure on the device ends the sign-in before any request goes out.
  accounts->Fail("signin provider", std::runtime_error("cancelled"));
  EXPECT_EQ(Await(QX::SignIn(SignInType::Apple)), QXErrors::SignInFail);
  EXPECT_THAT(heard, ElementsAre("SignInFail"));
  EXPECT_TRUE(server.Requests().empty());

  EXPECT_EQ(Await(QX::SignIn(SignInType::Google)), QXErrors::None);
  EXPECT_EQ(QX::Nickname(), "Cat0001");
  // The refusal carries a nickname too. It must not be taken over, so the name of the earlier
  // sign-in has to survive.
  Answer("/user/signin", R"({"Code": {"Name": "Banned"}, "Result": {"Nickname": "Other"}})");
  EXPECT_EQ(Await(QX::SignIn(SignInType::Guest)), QXErrors::Banned);
  EXPECT_EQ(QX::Nickname(), "Cat0001");
  // Google's sign-in gives "pick client", "signin picked" and the first "token". The later guest
  // sign-in adds only the second "token" and no "guest" step, because a user was already present
  // on the device.
  EXPECT_THAT(accounts->steps, ElementsAre("signin provider", "pick client", "signin picked", "token", "token"));
  log.TakeErrors();
}

TEST_F(Accounts, ASessionThatCouldNotBeSentBackIsRefusedAndTheOneBeforeIsKept) {
  ASSERT_EQ(Await(QX::SignIn(SignInType::Guest)), QXErrors::None);
  // The escapes sit in raw strings, so it is the JSON parser that turns them into a line break in
  // the key and a NUL in the guild id. Both values travel back to the server as request headers,
  // where such characters cannot go.
  for (const char* reply : {R"({"Result": {"Key": "k\r\nAdmin: yes", "Nickname": "Other", "GuildId": "g"}})",
                            R"({"Result": {"Key": "k", "Nickname": "Other", "GuildId": "g\u0000"}})"}) {
    Answer("/user/signin", reply);
    EXPECT_EQ(Await(QX::SignIn(SignInType::Guest)), QXErrors::SignInFail) << reply;
  }
  EXPECT_THAT(heard, ElementsAre("SignInFail", "SignInFail"));
  EXPECT_EQ(QX::Nickname(), "Cat0001");
  EXPECT_EQ(QX::GuildId(), "");

  // Deleting the user serves here to show which token the client still holds. Requests 0 to 2 are
  // the three sign-ins and request 3 is the deletion; equal tokens on 2 and 3 mean that the last
  // refused reply changed nothing.
  Answer("/user/deleteuser", "{}");
  EXPECT_EQ(Await(QX::DeleteUser()), QXErrors::None);
  const std::vector<fixture::Request> requests = server.Requests();
  ASSERT_EQ(requests.size(), 4u);
  EXPECT_NE(requests[3].Header("Token"), "");
  EXPECT_EQ(requests[3].Header("Token"), requests[2].Header("Token"));
}

TEST_F(Accounts, LinksOnlyAGuest) {
  EXPECT_EQ(Await(QX::LinkAccount(SignInType::Apple)), QXErrors::LinkAlreadyLinked);
  // Setting the user directly makes a guest without a server sign-in, so the request list stays
  // empty until a link succeeds.
  accounts->user = AuthUser{"user-1", true};
  // A guest account is nothing to link to. This refusal is only returned, so it is missing from
  // the keys heard below.
  EXPECT_EQ(Await(QX::LinkAccount(SignInType::Guest)), QXErrors::SignInFail);

  // Both failures return LinkFail, but the hook hears a more exact key for a credential in use,
  // and only the other failure is logged.
  accounts->Fail("link picked", AuthError(AuthError::CredentialAlreadyInUse, "taken"));
  EXPECT_EQ(Await(QX::LinkAccount(SignInType::Google)), QXErrors::LinkFail);
  accounts->Fail("link picked", AuthError(3, "picked is stale"));
  EXPECT_EQ(Await(QX::LinkAccount(SignInType::Google)), QXErrors::LinkFail);
  EXPECT_THAT(heard, ElementsAre("LinkAlreadyLinked", "LinkCredentialAlreadyInUse", "LinkFail"));
  // The Google token of the fake is "picked", so the message "picked is stale" reaches the log
  // with the token masked.
  EXPECT_THAT(log.TakeErrors(), ElementsAre("Link failed: (hidden) is stale"));
  EXPECT_TRUE(server.Requests().empty());

  EXPECT_EQ(Await(QX::LinkAccount(SignInType::Apple)), QXErrors::None);
  EXPECT_EQ(server.Requests().size(), 1u);
  EXPECT_FALSE(QX::IsGuest());
}

TEST_F(Accounts, ThePushChoiceIsStoredOnlyOnceConfirmed) {
  // The topic could not be left, so the stored choice must still say subscribed.
  push->Fail("unsubscribe all", std::runtime_error("offline"));
  EXPECT_FALSE(Await(QX::TogglePushSubscribed()));
  EXPECT_TRUE(QX::IsPushSubscribed());

  // With 2 stored the toggle subscribes, and it ends by storing 1.
  Preferences::SetInt(QX::PushPrefKey, 2);
  push->Fail("permission", std::runtime_error("refused"));
  // While the answer is pending the toggle must keep waiting, here through a second of game time.
  // Any failure of the request itself does not stop it, and a denial still lets the subscription
  // go ahead.
  push->permission = NotificationPermission::RequestPending;
  const Task<bool> toggled = QX::TogglePushSubscribed();
  RunFor(1);
  EXPECT_FALSE(toggled.IsDone());
  push->permission = NotificationPermission::Denied;
  EXPECT_TRUE(Await(toggled));
  EXPECT_THAT(push->steps, ElementsAre("unsubscribe all", "permission", "prompt", "subscribe all"));
  EXPECT_THAT(dataFolder.Read("preferences.json"), testing::HasSubstr("\"QX.Push.Subscribed\": 1"));
}

/// Answers the quick login with `stored` and the full one with `entered`; none is an error.
struct FakeApple final : AppleSignIn {
  // Answers only from Update, never from inside the login call, so a handler that does not keep
  // updating its manager gets no answer.
  struct Manager final : AppleAuthManager {
    explicit Manager(FakeApple& owner) : fake(owner) {}

    void Update() override {
      // The callback is taken out before it runs. A failed quick login may start the full one from
      // within it, and that sets pending again; clearing afterwards would lose the second login.
      if (pending) std::exchange(pending, nullptr)();
    }
    void QuickLogin(const std::string& nonce, OnSuccess onSuccess, OnError onError) override {
      Begin(fake.stored, nonce, onSuccess, onError);
    }
    void LoginWithAppleId(const std::string& nonce, OnSuccess onSuccess, OnError onError) override {
      Begin(fake.entered, nonce, onSuccess, onError);
    }
    void Begin(std::optional<AppleCredential> answer, const std::string& nonce, OnSuccess onSuccess, OnError onError) {
      fake.nonces.push_back(nonce);
      // Captures copies, because the arguments of Begin are gone by the time Update runs this.
      pending = [=] { answer ? onSuccess(*answer) : onError(); };
    }

    FakeApple& fake;
    std::function<void()> pending;
  };

  std::unique_ptr<AppleAuthManager> CreateManager() override { return std::make_unique<Manager>(*this); }

  std::optional<AppleCredential> stored;
  std::optional<AppleCredential> entered;
  std::vector<std::string> nonces;
};

TEST_F(Accounts, TheAppleHandlerFallsBackToTheFullLoginEvenBeforeItHasStarted) {
  const auto apple = std::make_shared<FakeApple>();
  BackendServices services = BackendServices::Current();
  services.Apple = apple;
  BackendServices::Install(services);

  // A credential that is not an Apple ID counts as no answer, so the handler goes on to the full
  // login.
  apple->stored = AppleCredential{.IsAppleId = false};
  apple->entered = AppleCredential{.User = "entered"};
  const AppleLoginResult login = Await(AppleAuthHandler::Instance().SignIn()).value();
  EXPECT_EQ(login.Credential.User, "entered");
  EXPECT_THAT(login.RawNonce, testing::MatchesRegex("[0-9A-VX-Za-z._-]{32}"));
  // Each login attempt gets its own nonce. Apple's side sees the SHA-256 hash, while the caller
  // receives the raw value that belongs to the login that succeeded.
  EXPECT_THAT(apple->nonces, ElementsAre(testing::Ne(Sha256Hex(login.RawNonce)), Sha256Hex(login.RawNonce)));

  apple->stored = AppleCredential{.User = "stored"};
  EXPECT_EQ(Await(AppleAuthHandler::Instance().SignIn()).value().Credential.User, "stored");
  apple->stored = apple->entered = std::nullopt;
  EXPECT_FALSE(Await(AppleAuthHandler::Instance().SignIn()));
}

TEST_F(Accounts, TheAppleHandlerAnswersNothingOnADesktop) {
  // The result is read without Await, so no frame runs between the call and its answer.
  EXPECT_FALSE(AppleAuthHandler::Instance().SignIn().Result());
}

}  // namespace
}  // namespace cindervale::backend
