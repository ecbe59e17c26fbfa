#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "ports/online_leaderboard_backend.h"

namespace cindervale::session {

/// The game's online ranking. It signs in when it has to, runs one operation at a time in the order asked, and turns
/// every failure into a message for the player: its tasks never fail. It may be destroyed while they are pending.
class OnlineLeaderboardService {
  class Client;
  std::shared_ptr<Client> _client;

 public:
  /// Set by the backend at start-up; empty where there is no online ranking.
  static inline std::function<std::shared_ptr<IOnlineLeaderboardBackend>()> BackendFactory;
  static void ResetFactory() { BackendFactory = nullptr; }

  /// Without a backend every operation fails as "Unsupported".
  explicit OnlineLeaderboardService(std::shared_ptr<IOnlineLeaderboardBackend> backend);
  ~OnlineLeaderboardService();
  OnlineLeaderboardService(const OnlineLeaderboardService&) = delete;
  OnlineLeaderboardService& operator=(const OnlineLeaderboardService&) = delete;

  /// With `submit`, sends the stage and round if they beat the last ones sent. A failure shows in `Error`.
  engine::Task<> SyncAsync(int stage, int round, bool submit);
  /// As `SyncAsync`, then loads the rows. A newer refresh supersedes an older one, which then ends silently.
  engine::Task<> RefreshAsync(bool aroundMe, int stage, int round, bool submit);
  /// False when it failed (see `NicknameError`) or another change is still under way.
  engine::Task<bool> ChangeNicknameAsync(std::string nickname);

  /// The rows of the last refresh, if it was for this view.
  const std::vector<RankingEntry>& Entries(bool aroundMe) const;
  const std::optional<OnlineProfile>& Profile() const;
  bool IsLoading() const;
  bool IsChangingNickname() const;
  /// The Korean message of the last failure; empty when there is none. A refresh clears it, and a sync that goes
  /// through puts back what the latest refresh's failure said, or nothing if it had none.
  const std::string& Error() const;
  const std::string& NicknameError() const;

  static std::string MessageFor(std::string_view code);

  /// Something above has changed.
  engine::Event<>& Changed;
};

}  // namespace cindervale::session
