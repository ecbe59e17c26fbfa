/*
 * Holds the client's one shared session and what is built from it: addresses, request headers, the
 * sign-in body and the public getters of `QX`. `AdoptSession` fills it after a sign-in,
 * `SessionRequest` reads it for each request, and `OnRemoteResult` folds replies back in and calls
 * the hooks. `QX::Reset` returns all of it to the start.
 */
#include "backend/client/client_state.h"

#include <nlohmann/json.hpp>

#include "backend/client/payloads.h"
#include "backend/services/backend_services.h"
#include "backend/shared/banned_word_filter.h"
#include "backend/tables/resource_list.h"
#include "backend/tables/tables.h"
#include "engine/core/application.h"
#include "engine/core/format.h"
#include "engine/core/log.h"

namespace cindervale::backend {
namespace {

const std::string& ServerDomain() {
  const QorvexConfig& config = QorvexConfig::Required();
  switch (State().connectionType) {
    case ConnectionType::Dev:
      return config.ServerDomainDev;
    case ConnectionType::Live:
      return config.ServerDomainLive;
    case ConnectionType::Custom:
      return config.ServerDomainCustom;
    // Any other connection type goes to the local server.
    default:
      return config.ServerDomainLocal;
  }
}

std::optional<AuthUser> CurrentAuthUser() {
  // Answers none while no services are installed, so the user can be asked for even before they
  // are set up or after a reset.
  return BackendServices::IsInstalled() ? BackendServices::Current().Auth->CurrentUser() : std::nullopt;
}

}  // namespace

ClientState& State() {
  static ClientState state;
  return state;
}

std::string AppVersion() {
  // A version in the configuration wins; a missing configuration or an empty version falls back to
  // the application's own.
  const auto config = QorvexConfig::Instance();
  return config && !config->AppVersion.empty() ? config->AppVersion : Application::Current().version;
}

std::string Url(std::string_view prefix, std::string_view method) {
  return Format("{0}/{1}/{2}", ServerDomain(), prefix, method);
}

// The headers are a snapshot of the session at this moment. A request that is to carry a newer
// token or update count has to be built again.
HttpRequest SessionRequest(std::string url, const Json& param) {
  return {.url = std::move(url),
          .headers = {{"Token", State().token},
                      {"UserId", QX::UserId()},
                      {"Version", AppVersion()},
                      {"TableVersion", State().tableVersion},
                      {"UpdateCount", std::to_string(State().updateCount)},
                      {"GuildId", State().guildId},
                      {"Content-Type", "application/json; charset=utf-8"}},
          .body = WriteJson(param),
          .extraCaFile = QorvexConfig::Required().ExtraCaFile};
}

QXError ErrorOfStatus(int status) {
  if (status == 401) return QXErrors::SignInFail;
  if (status == 409) return QXErrors::DuplicatedLogin;
  if (status == 426) return QXErrors::VersionMismatch;
  // None means only that the status has no error of its own here: 500 gives it as well as 200.
  return QXErrors::None;
}

Json SignInBody(std::string idToken) {
  const BackendServices& services = BackendServices::Current();
  return ToWire(SignInPayload{.token = std::move(idToken),
                              .device = services.DeviceModel,
                              .language = services.CultureName,
                              .version = AppVersion(),
                              .isEditor = Application::Current().isEditor});
}

bool AdoptSession(const QXSignInResult& session) {
  // Both values later go out as headers. They are checked before anything is written, so a refused
  // session leaves the current one whole.
  if (!IsSendableInHeader(session.Key) || !IsSendableInHeader(session.GuildId)) return false;
  State().token = session.Key;
  State().nickname = session.Nickname;
  State().guildId = session.GuildId;
  State().updateCount = session.UpdateCount;
  return true;
}

void OnRemoteResult(const RemoteResponse<>& reply) {
  // Each hook is called through a copy, since it may replace itself.
  if (reply.User) {
    // Each reply with a user counts as one update, and one with only a guild does not. The count
    // stops at its largest value instead of overflowing. The state is changed before the hook
    // runs, so the hook reads the new user.
    State().updateCount = SaturatingAdd(State().updateCount, 1);
    State().user = reply.User;
    if (const auto hook = QX::OnUserChanged) hook();
  }
  if (reply.Guild) {
    State().guild = reply.Guild;
    if (const auto hook = QX::OnGuildChanged) hook();
  }
}

QXError Report(const QXError& error, const Json& detail) {
  // A hook that throws does not keep the error from being returned to the caller.
  if (const auto hook = QX::OnError) Guarded([&] { hook(error, detail); });
  return error;
}

QXError Report(const QXError& error) { return Report(error, nullptr); }

void QX::Reset() {
  // Assigns into the same object, so references to the state stay valid but see it emptied.
  State() = {};
  OnBusy = nullptr;
  OnError = nullptr;
  OnUserChanged = nullptr;
  OnGuildChanged = nullptr;
  OnRetryPrompt = nullptr;
  BackendServices::Uninstall();
  QorvexConfig::Unload();
  ResourceList::Unload();
  Tables::Reset();
  BannedWordFilter::SetInstance(BannedWordFilter::Empty());
}

// This and the next three getters refer to the live state: a later reply, sign-in or reset changes
// what the caller holds.
const std::optional<UserData>& QX::User() { return State().user; }

const std::optional<GuildData>& QX::Guild() { return State().guild; }

const std::string& QX::GuildId() { return State().guildId; }

const std::string& QX::Nickname() { return State().nickname; }

// With nobody signed in, the fields of a default `AuthUser` answer, here and in `IsGuest`.
std::string QX::UserId() { return CurrentAuthUser().value_or(AuthUser{}).UserId; }

bool QX::IsGuest() { return CurrentAuthUser().value_or(AuthUser{}).IsAnonymous; }

}  // namespace cindervale::backend
