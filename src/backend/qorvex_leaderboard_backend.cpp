/*
 * Adapts the `QX` client to the interface through which the game reads and writes its online
 * leaderboard. Each operation awaits a `QX` call and converts the reply into the port's own types.
 * Errors leave as exceptions, unlike the `QXError` values used by the client's other calls.
 * Nicknames that the server returns are also written back to the session in `QX`.
 */
#include "backend/qorvex_leaderboard_backend.h"

#include <nlohmann/json.hpp>

#include "backend/client/calls.h"
#include "backend/client/qorvex_config.h"
#include "backend/shared/name_validator.h"
#include "backend/shared/vantor_leaderboard.h"
#include "engine/core/errors.h"
#include "ports/online_leaderboard_service.h"

namespace cindervale::backend {
namespace {

std::shared_ptr<IOnlineLeaderboardBackend> CreateBackend() { return std::make_shared<QorvexLeaderboardBackend>(); }

/// The server's name for the player, or none when the rules would not let the player choose a name that long or short.
std::string KeepableNickname(const std::string& nickname) {
  // Length is the only test: a server name with symbols in it is kept, although the player could
  // not have chosen it.
  return NameValidator::HasNicknameLength(nickname) ? nickname : "";
}

// Stage and round travel packed in the one score and are unpacked here. The player's own row is
// found by user id, not by name.
RankingEntry ToRankingEntry(const LeaderboardRank& row) {
  return {.Rank = row.Rank,
          .Nickname = row.Name,
          .Stage = VantorLeaderboardRules::Stage(row.Score),
          .Round = VantorLeaderboardRules::Round(row.Score),
          .IsPlayer = row.Id == QX::UserId()};
}

}  // namespace

void QorvexLeaderboardBackend::Register() {
  // Set before the config is loaded, so the factory stays registered even if loading throws.
  OnlineLeaderboardService::BackendFactory = CreateBackend;
  // The leaderboard shows the player a message and logs nothing, so this is where a bad file gets named.
  QorvexConfig::Instance();
}

Task<OnlineProfile> QorvexLeaderboardBackend::SignInAsync() {
  // The session must be open before the id and the nickname are read from it.
  co_await QX::OpenVantorSession();
  co_return OnlineProfile{QX::UserId(), KeepableNickname(QX::Nickname())};
}

Task<OnlineProfile> QorvexLeaderboardBackend::SubmitAsync(int stage, int round) {
  const VantorProgressRequest request{stage, round};
  const auto profile = co_await QX::VantorCall<VantorProfile>("submitvantorprogress", ToWire(request));
  if (!profile) throw FormatError("The reply has no profile.");
  // The session keeps the server's name as it came; only the profile given to the game has an
  // unsuitable length blanked out.
  QX::SetVantorNickname(profile->Nickname);
  co_return OnlineProfile{profile->UserId, KeepableNickname(profile->Nickname)};
}

Task<std::vector<RankingEntry>> QorvexLeaderboardBackend::GetRanksAsync(bool aroundMe) {
  const VantorRankingRequest request{aroundMe};
  const auto ranking = co_await QX::VantorCall<VantorRankingResult>("getvantorleaderboard", ToWire(request));
  // A missing list is an error, but an empty one is valid and gives no entries.
  if (!ranking || !ranking->Ranks) throw FormatError("The reply has no ranks.");
  std::vector<RankingEntry> entries;
  for (const LeaderboardRank& row : *ranking->Ranks) entries.push_back(ToRankingEntry(row));
  co_return entries;
}

Task<> QorvexLeaderboardBackend::ChangeNicknameAsync(std::string nickname) {
  // The name is not trimmed here, so one with a space at either end is refused before anything is
  // sent.
  const QXError fault = NameValidator::ValidateNickname(nickname);
  if (fault != QXErrors::None) throw OnlineLeaderboardException(fault.ToString());
  const VantorNicknameRequest request{nickname};
  const auto accepted = co_await QX::VantorCall<std::string>("changevantornickname", ToWire(request));
  // Stores the name the server answered with, which need not be the one sent; a reply without a
  // name clears it.
  QX::SetVantorNickname(accepted.value_or(""));
}

}  // namespace cindervale::backend
