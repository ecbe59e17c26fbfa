#pragma once

#include "backend/client/qx.h"
#include "backend/fake_services.h"
#include "leaderboard/leaderboard_server.h"
#include "support/engine_fixture.h"

namespace cindervale::backend {

/// The client with the desktop's real HTTPS, pointed at a fixture server. The accounts and push messaging are fakes.
class BackendTest : public test::EngineTest {
 protected:
  BackendTest();
  void TearDown() override;

  /// Starts the client afresh, with these members laid over the configuration that points at the fixture.
  void Launch(std::string_view configOverrides = "{}");
  void Answer(const std::string& path, std::string body, int status = 200);

  /// Runs frames, in which no game time passes, until the condition holds.
  void WaitFor(const std::function<bool()>& condition);
  template <class T>
  T Await(const Task<T>& task) {
    WaitFor([&] { return task.IsDone(); });
    return task.Result();
  }

  fixture::LeaderboardServer server;
  std::shared_ptr<FakeAccounts> accounts = std::make_shared<FakeAccounts>();
  std::shared_ptr<FakePush> push = std::make_shared<FakePush>();
  /// What the hooks heard: "busy", "free", "user", "guild", or an error key.
  std::vector<std::string> heard;
  /// The time limit of the last request, and a shorter one to put in its place.
  double askedTimeout = 0;
  std::optional<double> forcedTimeout;

 private:
  class TimedClient;
};

}  // namespace cindervale::backend
