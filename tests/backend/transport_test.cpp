/*
 * Runs QX calls against a scripted server and checks what they return, what listeners hear and
 * what reaches the log. A test scripts its replies first, awaits the call, and then inspects state
 * shared with the fixture, such as heard and log. Swapping out heard after a case keeps its events
 * from leaking into the next.
 */
#include <nlohmann/json.hpp>

#include "backend/backend_fixture.h"
#include "engine/core/format.h"
#include "engine/core/unicode.h"

namespace cindervale::backend {
namespace {

using fixture::Delivery;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

constexpr char DeletePath[] = "/user/deleteuser";

using Transport = BackendTest;

TEST_F(Transport, TurnsEveryReplyIntoAKey) {
  // The key is what the caller gets and heard is what listeners are told, and the two can differ:
  // a 401 whose body says None returns None but still reports SignInFail. On a 200 a missing code
  // counts as None, while an explicit null is Unknown. Names are case-sensitive, so "none" is an
  // error and its user data is not announced.
  const struct {
    fixture::Reply reply;
    const char* key;
    const char* heard;
  } cases[] = {
      {{200, "{}"}, "None", ""},
      {{200, R"({"Code": {"Name": null}, "Guild": {}, "User": {}})"}, "None", "user,guild"},
      {{200, R"({"code": {"name": "none"}, "User": {}})"}, "none", "none"},
      {{200, R"({"Code": null})"}, "Unknown", "Unknown"},
      {{200, R"({"Code": "None"})"}, "Unknown", "Unknown"},
      {{200, "null"}, "Unknown", "Unknown"},
      {{200, " "}, "Unknown", ""},
      {{500, "<html>"}, "Unknown", "Unknown"},
      {{500, R"({"Code": {"Name": "Banned"}})"}, "Banned", "Banned"},
      {{502, R"({"message": "Bad gateway"})"}, "Unknown", "Unknown"},
      {{401, "{}"}, "SignInFail", "SignInFail"},
      {{409, R"({"Code": {}})"}, "DuplicatedLogin", "DuplicatedLogin"},
      {{401, R"({"Code": {"Name": "None"}})"}, "None", "SignInFail"},
      {{426, "{}"}, "VersionMismatch", ""},
      {{200, "{}", Delivery::DroppedHalfway}, "NetworkError", ""},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(Format("{0} {1}", expected.reply.Status, expected.reply.Body));
    server.Script(DeletePath, expected.reply);
    EXPECT_EQ(Await(QX::DeleteUser()).ToString(), expected.key);
    EXPECT_EQ(Join(std::exchange(heard, {}), ","), expected.heard);
  }
  EXPECT_EQ(server.Requests().back().Header("UpdateCount"), "1");
  log.TakeErrors();
}

TEST_F(Transport, TellsATimeOutFromARefusalAndSpeaksNoPlainHttp) {
  forcedTimeout = 0.3;
  server.Script(DeletePath, {.How = Delivery::Never});
  EXPECT_EQ(Await(QX::DeleteUser()), QXErrors::NetworkError);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("NetworkError(Timeout) : ")));
  // The forced timeout only shortens the wait; the call itself still asked for 100.
  EXPECT_EQ(askedTimeout, 100);

  forcedTimeout.reset();
  Launch(R"({"ServerDomainLocal": "http://127.0.0.1:9"})");
  EXPECT_EQ(Await(QX::DeleteUser()), QXErrors::NetworkError);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::AllOf(StartsWith("NetworkError : "), HasSubstr("\"http\""))));
}

TEST_F(Transport, HoldsTheGateThroughTheRetryPromptAndFreesItOncePerTake) {
  // Left open so that the prompt stays unanswered while the second call waits.
  const CompletionSource<bool> answer;
  QX::OnBusy = [&](bool busy) { heard.push_back(busy ? "busy" : "free"); };
  QX::OnRetryPrompt = [&](QXError, std::string) {
    heard.push_back("prompt");
    return answer.GetTask();
  };
  server.Script(DeletePath, {200, "{}", Delivery::DroppedHalfway});
  Answer(DeletePath, "{}");

  const Task<QXError> first = QX::DeleteUser();
  const Task<QXError> second = QX::Connect();
  WaitFor([&] { return heard.size() == 2; });
  // Gives the second call time to get in, which would show if the prompt had released the gate.
  RunFor(0.1);
  EXPECT_THAT(heard, ElementsAre("busy", "prompt"));

  answer.Complete(true);
  EXPECT_EQ(Await(first), QXErrors::None);
  EXPECT_EQ(Await(second), QXErrors::None);
  // Three takes of the gate, each matched by one free; the prompt lies inside the first pair.
  EXPECT_THAT(heard, ElementsAre("busy", "prompt", "free", "busy", "free", "busy", "free"));
  log.TakeErrors();
}

TEST_F(Transport, AControlCharacterInAHeaderFailsTheCallUnsent) {
  // If this id were sent, its line break would start a header of its own.
  accounts->user = AuthUser{"user-1\r\nAdmin: yes", true};
  EXPECT_EQ(Await(QX::DeleteUser()), QXErrors::Unknown);
  EXPECT_TRUE(server.Requests().empty());
  EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::Not(HasSubstr("Admin"))));
}

TEST_F(Transport, NoSecretReachesTheLog) {
  // The secrets sit in broken JSON, in a value of the wrong type, under a key in odd case, or
  // inside a message, so hiding them cannot depend on a clean parse.
  for (const char* reply : {
           R"({"Result": {"Key": "secret-new", "Nickname": "x" oops)",
           R"({"Result": {"Key": "secret-new)",
           R"({"Result": {"Key": ["secret-new"]}})",
           R"({"Code": {"Name": "Banned"}, "Message": "secret-id-token is banned"})",
           R"({"result": {"kEY": "secret-key", "Nickname": "Visible"}})",
       }) {
    Answer("/user/signin", reply);
    Await(QX::SignIn(SignInType::Guest));
  }
  Answer(DeletePath, "<html>Token: secret-key</html>", 500);
  Await(QX::DeleteUser());

  const std::string logged = Join(log.Take(LogLevel::Debug), "\n") + Join(log.TakeErrors(), "\n");
  // Proves that reply contents do reach the log, so the next check cannot pass on an empty one.
  EXPECT_THAT(logged, HasSubstr("Visible"));
  EXPECT_THAT(logged, testing::Not(HasSubstr("secret")));
}

}  // namespace
}  // namespace cindervale::backend
