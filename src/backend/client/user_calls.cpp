/*
 * Forwards the player's requests to the server by operation name, wrapping the arguments in a
 * payload or sending null when there are none. The replies go back to the caller as they are.
 * `ChangeNickname` does more: it checks the name before sending it and updates the shared client
 * state afterwards.
 */
#include <nlohmann/json.hpp>

#include "backend/client/calls.h"
#include "backend/client/client_state.h"
#include "backend/client/payloads.h"
#include "backend/shared/name_validator.h"
#include "engine/core/log.h"
#include "engine/core/unicode.h"

namespace cindervale::backend {

Task<QXError> QX::DeleteUser() { return RemoteUser("DeleteUser", nullptr); }

// The trimmed text is what gets checked, sent and stored, so " Mina " becomes "Mina" throughout. A
// name that breaks the rules is reported without a call to the server.
Task<QXError> QX::ChangeNickname(std::string nickname) {
  const ChangeNicknamePayload payload{std::string(Trim(nickname))};
  const QXError fault = NameValidator::ValidateNickname(payload.nickname);
  if (fault != QXErrors::None) co_return Report(fault);

  const QXError error = co_await RemoteUser("ChangeNickname", ToWire(payload));
  // The local name changes only once the server has accepted it; after an error the old one stays.
  if (error == QXErrors::None) {
    State().nickname = payload.nickname;
    // The hook is copied first, so it may replace `OnUserChanged` while it runs.
    if (const auto hook = OnUserChanged) Guarded(hook);
  }
  co_return error;
}

Task<RemoteResult<LeaderboardResult>> QX::GetRanks(std::string leaderboardId) {
  return RemoteUser<LeaderboardResult>("GetRanks", ToWire(GetRanksPayload{std::move(leaderboardId)}));
}

Task<RemoteResult<std::vector<Mail>>> QX::GetMails() { return RemoteUser<std::vector<Mail>>("GetMails", nullptr); }

Task<RemoteResult<Mail>> QX::ReadMail(std::string mailId) {
  return RemoteUser<Mail>("ReadMail", ToWire(ReadMailPayload{std::move(mailId)}));
}

Task<RemoteResult<std::vector<Mail>>> QX::ReadAllMails() {
  return RemoteUser<std::vector<Mail>>("ReadAllMails", nullptr);
}

Task<RemoteResult<std::vector<Notice>>> QX::GetNotices() {
  return RemoteUser<std::vector<Notice>>("GetNotices", nullptr);
}

// The amount is sent unchecked, and the answer is only an error code: a caller that shows the
// balance does not learn the new one from this.
Task<QXError> QX::AddGold(int add) { return RemoteUser("AddGold", ToWire(AddGoldPayload{add})); }

Task<QXError> QX::RemoveGold(int remove) { return RemoteUser("RemoveGold", ToWire(RemoveGoldPayload{remove})); }

Task<QXError> QX::SetGold(int set) { return RemoteUser("SetGold", ToWire(SetGoldPayload{set})); }

Task<QXError> QX::RandomGold() { return RemoteUser("RandomGold", nullptr); }

Task<QXError> QX::UserLeaderboardTest() { return RemoteUser("UserLeaderboardTest", nullptr); }

Task<QXError> QX::GuildLeaderboardTest() { return RemoteUser("GuildLeaderboardTest", nullptr); }

}  // namespace cindervale::backend
