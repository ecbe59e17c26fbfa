#pragma once

#include "backend/layer.h"
#include "ports/online_leaderboard_backend.h"

namespace cindervale::backend {

/// The game's one door into the backend client. It keeps no state: the session lives in `QX`.
class QorvexLeaderboardBackend final : public IOnlineLeaderboardBackend {
 public:
  /// A load hook: becomes the leaderboard service's backend. Throws if "QorvexConfig" is malformed.
  static void Register();

  Task<OnlineProfile> SignInAsync() override;
  Task<OnlineProfile> SubmitAsync(int stage, int round) override;
  Task<std::vector<RankingEntry>> GetRanksAsync(bool aroundMe) override;
  Task<> ChangeNicknameAsync(std::string nickname) override;
};

}  // namespace cindervale::backend
