#pragma once

#include <optional>
#include <string>

#include "backend/client/qorvex_config.h"
#include "backend/client/qx.h"
#include "backend/shared/remote_response.h"
#include "engine/net/https.h"

// What the files that make up `QX` have in common.
namespace cindervale::backend {

/// Kept in memory only.
struct ClientState {
  std::optional<UserData> user;
  std::optional<GuildData> guild;
  std::string guildId;
  std::string nickname;
  /// The server's change counter of the user record.
  int updateCount = 0;
  bool busy = false;
  std::string token;
  std::string tableVersion;
  ConnectionType connectionType = ConnectionType::Local;
  /// Shared by leaderboard sessions that overlap, so that one device never becomes two guests.
  std::optional<Task<>> vantorGuestSignIn;
};

ClientState& State();

std::string AppVersion();
/// Joins the parts as they are, on the server in use. Throws without a configuration.
std::string Url(std::string_view prefix, std::string_view method);
/// A POST of `param` with the session's headers.
HttpRequest SessionRequest(std::string url, const Json& param);

/// The key that a status stands for by itself; None for most.
QXError ErrorOfStatus(int status);

Json SignInBody(std::string idToken);
/// Takes over the session of a sign-in reply. A reply whose key or guild id could not be sent back in a header is
/// refused whole, as a failed sign-in would be: the session in use stays, and the answer is false.
[[nodiscard]] bool AdoptSession(const QXSignInResult& session);
/// Takes over the records of a successful reply and tells the hooks.
void OnRemoteResult(const RemoteResponse<>& reply);

/// Tells `QX::OnError`, and gives the error back for returning.
QXError Report(const QXError& error, const Json& detail);
QXError Report(const QXError& error);

}  // namespace cindervale::backend
