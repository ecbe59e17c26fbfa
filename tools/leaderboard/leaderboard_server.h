#pragma once

#include <memory>
#include <string>
#include <vector>

#include "leaderboard/exchange.h"

namespace cindervale::fixture {

struct ServerOptions {
  /// 0 picks a free one.
  int Port = 0;
  std::string CertifiedNames = "IP:127.0.0.1";
};

/// A real HTTPS server on loopback, with a certificate made on the spot. It gives the replies it was scripted with, and
/// otherwise plays a leaderboard. It serves on threads of its own from construction to destruction.
class LeaderboardServer {
 public:
  explicit LeaderboardServer(const ServerOptions& options = {});
  ~LeaderboardServer();

  /// "https://127.0.0.1:<port>".
  std::string Address() const;
  /// Writes "certificate.pem" and a "QorvexConfig.json" that points the game at this server and trusts it.
  void WriteClientConfig(const std::string& folder) const;

  void AddRival(const std::string& nickname, int stage, int round);
  /// Queues a reply for one request to `path`.
  void Script(const std::string& path, Reply reply);
  /// Everything received so far, oldest first.
  std::vector<Request> Requests() const;

 private:
  class Impl;
  std::unique_ptr<Impl> _impl;
};

}  // namespace cindervale::fixture
