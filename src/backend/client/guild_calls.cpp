/*
 * Sends the guild operations to the server as named `RemoteGuild` calls, with the arguments packed
 * into payload structs and a null body where there is nothing to send. The queries and the actions
 * on members hand the task straight back. Creating, joining and leaving wait for the reply,
 * because they also change the guild id in `State()`, and they change it only when the key is
 * None.
 */
#include <nlohmann/json.hpp>

#include "backend/client/calls.h"
#include "backend/client/client_state.h"
#include "backend/client/payloads.h"
#include "backend/shared/name_validator.h"
#include "engine/core/unicode.h"

namespace cindervale::backend {

Task<RemoteResult<GuildInfo>> QX::GetGuildInfo() { return RemoteGuild<GuildInfo>("GetGuildInfo", nullptr); }

Task<RemoteResult<std::string>> QX::CreateGuild(std::string guildName) {
  // Trimmed before the check, so that the name that is validated is also the one that is sent: "
  // Ember " goes out as "Ember".
  const CreateGuildPayload payload{std::string(Trim(guildName))};
  const QXError fault = NameValidator::ValidateGuildName(payload.guildName);
  // A refused name costs no request, yet the error hook hears of it through `Report`.
  if (fault != QXErrors::None) co_return RemoteResult<std::string>{std::nullopt, Report(fault)};

  const RemoteResult<std::string> created = co_await RemoteGuild<std::string>("CreateGuild", ToWire(payload));
  // A reply without an id leaves the stored one as it was; the caller still gets the reply
  // unchanged.
  if (created.Error == QXErrors::None && created.Result && !created.Result->empty()) State().guildId = *created.Result;
  co_return created;
}

Task<QXError> QX::RequestJoinGuild(std::string guildId) {
  // Copied, not moved, since the id is needed again after the reply.
  const RequestJoinGuildPayload payload{guildId};
  const QXError error = co_await RemoteGuild("RequestJoinGuild", ToWire(payload));
  // A guild that admits at once answers with its record; any other has only filed the request.
  if (error == QXErrors::None && State().guild) State().guildId = guildId;
  co_return error;
}

Task<RemoteResult<std::vector<GuildMember>>> QX::GetGuildRequests() {
  return RemoteGuild<std::vector<GuildMember>>("GetGuildRequests", nullptr);
}

Task<QXError> QX::HandleGuildRequest(std::string userId, bool accept) {
  return RemoteGuild("HandleGuildRequest", ToWire(HandleGuildRequestPayload{std::move(userId), accept}));
}

Task<QXError> QX::KickGuildMember(std::string userId) {
  return RemoteGuild("KickGuildMember", ToWire(KickGuildMemberPayload{std::move(userId)}));
}

Task<RemoteResult<std::vector<GuildInfo>>> QX::GetGuildList(std::optional<std::string> cursor,
                                                            std::optional<std::string> direction) {
  const GetGuildListPayload payload{std::move(cursor), std::move(direction)};
  return RemoteGuild<std::vector<GuildInfo>>("GetGuildList", ToWire(payload));
}

Task<RemoteResult<std::vector<GuildInfo>>> QX::SearchGuild(std::optional<std::string> guildId,
                                                           std::optional<std::string> guildName) {
  const SearchGuildPayload payload{std::move(guildId), std::move(guildName)};
  return RemoteGuild<std::vector<GuildInfo>>("SearchGuild", ToWire(payload));
}

Task<QXError> QX::LeaveGuild() {
  const QXError error = co_await RemoteGuild("LeaveGuild", nullptr);
  if (error == QXErrors::None) {
    // Id and record go together, and only after the server has agreed; after a failure the client
    // still counts as a member.
    State().guildId.clear();
    State().guild.reset();
  }
  co_return error;
}

}  // namespace cindervale::backend
