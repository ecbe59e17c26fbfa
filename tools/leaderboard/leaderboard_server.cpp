/*
 * Runs an HTTPS server on loopback that answers from a script first and from the board otherwise.
 * Worker threads record each GET or POST and choose its reply under one mutex, then send it after
 * the mutex is released. The public methods take the same mutex where they touch the board, the
 * script or the recorded requests. Construction returns once the server is running, and
 * destruction wakes the replies being held back before the listener is joined.
 */
#include "leaderboard/leaderboard_server.h"

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "engine/core/format.h"
#include "engine/io/file_system.h"
#include "leaderboard/board.h"
#include "leaderboard/certificate.h"

namespace cindervale::fixture {
namespace {

constexpr char Host[] = "127.0.0.1";
constexpr char JsonType[] = "application/json";
// A reply that is never delivered occupies its worker until shutdown, so as many of those as there
// are workers would block the server.
constexpr std::size_t WorkerCount = 4;

void Send(const Reply& reply, httplib::Response& response) {
  response.status = reply.Status;
  if (!reply.Location.empty()) response.set_header("Location", reply.Location);
  if (reply.How == Delivery::Whole) return response.set_content(reply.Body, JsonType);

  // Announces one byte more than the body has but writes only half of it, then returns false to
  // abort. A 10-byte body promises 11 bytes and delivers 5, and an empty one still promises 1. The
  // half is captured by value because the reply is gone by the time the provider runs.
  response.set_content_provider(
      reply.Body.size() + 1, JsonType,
      [half = reply.Body.substr(0, reply.Body.size() / 2)](auto, auto, httplib::DataSink& sink) {
        sink.write(half.data(), half.size());
        return false;
      });
}

}  // namespace

class LeaderboardServer::Impl {
 public:
  explicit Impl(const ServerOptions& options)
      : certificate(options.CertifiedNames), _server(certificate.Handle(), certificate.Key()) {
    const auto handler = [this](const httplib::Request& request, httplib::Response& response) {
      Send(Answer(request), response);
    };
    _server.Get(".*", handler).Post(".*", handler);
    // httplib takes ownership of the pool.
    _server.new_task_queue = [] { return new httplib::ThreadPool(WorkerCount); };
    // Binding on the constructing thread makes the port known at once and lets a failure throw to
    // the caller.
    port = Bind(options.Port);
    _listener = std::jthread([this] { _server.listen_after_bind(); });
    // A stop that comes before the listener runs would be lost.
    while (!_server.is_running()) std::this_thread::yield();
  }

  ~Impl() {
    {
      // Setting the flag under the mutex keeps a worker that has just tested it from going to
      // sleep after the notification.
      const std::scoped_lock lock(mutex);
      _stopping = true;
    }
    _stopped.notify_all();
    _server.stop();
  }

  // Declared before `_server`, which is built from its handles.
  const Certificate certificate;
  int port = 0;

  std::mutex mutex;
  Board board;
  // Equal keys keep their insertion order, so replies for one path are used first in, first out.
  std::multimap<std::string, Reply> script;
  std::vector<Request> requests;

 private:
  int Bind(int wanted) {
    const int bound = wanted == 0 ? _server.bind_to_any_port(Host) : _server.bind_to_port(Host, wanted) ? wanted : -1;
    if (bound <= 0) throw std::runtime_error(engine::Format("Could not listen on port {0}.", wanted));
    return bound;
  }

  Reply Answer(const httplib::Request& request) {
    std::unique_lock lock(mutex);
    // Recorded before a reply is chosen, so unanswered requests are listed too. The copied header
    // map is case-sensitive and holds one value per name.
    requests.push_back(
        {request.method, request.target, {request.headers.begin(), request.headers.end()}, request.body});
    if (!script.contains(request.path)) return board.Answer(requests.back());

    // Extracting the entry uses it up. The board never sees this request, so a scripted submit
    // changes no score.
    Reply reply = script.extract(script.lower_bound(request.path)).mapped();
    // Waiting releases the mutex, so other workers can go on answering.
    if (reply.How == Delivery::Never) _stopped.wait(lock, [this] { return _stopping; });
    return reply;
  }

  bool _stopping = false;
  std::condition_variable _stopped;
  httplib::SSLServer _server;
  // Declared last so that it is destroyed, and thereby joined, while the members its thread uses
  // still exist.
  std::jthread _listener;
};

LeaderboardServer::LeaderboardServer(const ServerOptions& options) : _impl(std::make_unique<Impl>(options)) {}

// Defined here because unique_ptr needs the complete Impl to delete it.
LeaderboardServer::~LeaderboardServer() = default;

std::string LeaderboardServer::Address() const { return engine::Format("https://{0}:{1}", Host, _impl->port); }

void LeaderboardServer::WriteClientConfig(const std::string& folder) const {
  // An absolute path works whatever folder the game is started from. Being self-signed, the
  // certificate can itself serve as the CA file.
  const std::string certificatePath = std::filesystem::absolute(engine::JoinPath(folder, "certificate.pem"));
  const nlohmann::ordered_json config{
      {"ConnectionType", "Custom"}, {"ServerDomainCustom", Address()}, {"ExtraCaFile", certificatePath}};

  engine::FileSystem& disk = engine::FileSystem::Disk();
  disk.CreateFolder(folder);
  disk.OpenWriter(certificatePath)->Write(_impl->certificate.ToPem());
  disk.OpenWriter(engine::JoinPath(folder, "QorvexConfig.json"))->Write(config.dump(2) + "\n");
}

void LeaderboardServer::AddRival(const std::string& nickname, int stage, int round) {
  const std::scoped_lock lock(_impl->mutex);
  _impl->board.AddRival(nickname, stage, round);
}

void LeaderboardServer::Script(const std::string& path, Reply reply) {
  const std::scoped_lock lock(_impl->mutex);
  _impl->script.emplace(path, std::move(reply));
}

std::vector<Request> LeaderboardServer::Requests() const {
  const std::scoped_lock lock(_impl->mutex);
  return _impl->requests;
}

}  // namespace cindervale::fixture
