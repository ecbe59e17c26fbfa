/*
 * Builds the client that the backend tests run against and drives its frames. Launch writes a
 * configuration for the fixture server, installs desktop services with fake accounts and push, and
 * hooks the client's events into heard. Requests pass through TimedClient to the real HTTPS
 * client. WaitFor then steps the engine until the awaited work is done.
 */
#include <chrono>
#include <thread>

#include <nlohmann/json.hpp>

#include "backend/backend_fixture.h"
#include "platform/backend/desktop_backend_services.h"

namespace cindervale::backend {

class BackendTest::TimedClient final : public HttpsClient {
 public:
  TimedClient(BackendTest& test, std::shared_ptr<HttpsClient> real) : _test(test), _real(std::move(real)) {}

 private:
  Task<HttpResponse> Transfer(HttpRequest request) override {
    // Noted before the replacement, so a test that forces 1 second can still see that the client
    // asked for 15.
    _test.askedTimeout = request.timeoutSeconds;
    request.timeoutSeconds = _test.forcedTimeout.value_or(request.timeoutSeconds);
    return _real->Send(std::move(request));
  }

  BackendTest& _test;
  std::shared_ptr<HttpsClient> _real;
};

BackendTest::BackendTest() { Launch(); }

void BackendTest::TearDown() {
  EngineTest::TearDown();
  QX::Reset();
}

void BackendTest::Launch(std::string_view configOverrides) {
  server.WriteClientConfig(assetFolder.Path());
  Json config = ParseJson(assetFolder.Read("QorvexConfig.json"));
  // The suffixes let a test tell from the request path alone which domain was chosen, as all of
  // them lead to one server.
  config.update({{"ServerDomainLocal", server.Address()},
                 {"ServerDomainLive", server.Address() + "/live"},
                 {"ServerDomainDev", server.Address() + "/dev"},
                 {"BootstrapAddress", server.Address()},
                 {"GoogleWebClientId", "client"},
                 {"AppleProviderId", "provider"}});
  // Applied last so that a test's members win. Only the top-level members named are replaced; the
  // others keep the fixture's values.
  config.update(ParseJson(configOverrides));
  WriteAsset("QorvexConfig.json", WriteJson(config));

  QX::Reset();
  BackendServices services = platform::MakeDesktopBackendServices();
  services.Https = std::make_shared<TimedClient>(*this, services.Https);
  services.Auth = accounts;
  // One object serves both roles, so the Google and account steps land in a single ordered list.
  services.Google = accounts;
  services.Push = push;
  services.DeviceModel = "Test phone";
  services.CultureName = "ko-KR";
  BackendServices::Install(services);

  heard.clear();
  QX::OnError = [this](const QXError& error, const Json&) { heard.push_back(error.ToString()); };
  QX::OnUserChanged = [this] { heard.push_back("user"); };
  QX::OnGuildChanged = [this] { heard.push_back("guild"); };
}

void BackendTest::Answer(const std::string& path, std::string body, int status) {
  server.Script(path, {.Status = status, .Body = std::move(body)});
}

void BackendTest::WaitFor(const std::function<bool()>& condition) {
  using namespace std::chrono_literals;
  const auto deadline = std::chrono::steady_clock::now() + 30s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("The wait never ended.");
    std::this_thread::sleep_for(1ms);
    // The sleep gives the network real time, while a step of zero keeps limits counted in game
    // time from running out.
    Step(0);
  }
}

}  // namespace cindervale::backend
