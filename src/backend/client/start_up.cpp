/*
 * Brings the client from launch to loaded tables in two stages. `Init` checks the auth service's
 * dependencies, sets up push messaging, fetches the bootstrap data and lets `PickServer` refuse
 * the app or record a connection type in `State()`. `Start` then connects, loads the tables that
 * ship with the app, and loads the server's tables after them. Each stage stops at its first error
 * and returns it.
 */
#include <nlohmann/json.hpp>

#include "backend/client/calls.h"
#include "backend/client/client_state.h"
#include "backend/services/backend_services.h"
#include "backend/shared/banned_word_filter.h"
#include "backend/tables/tables.h"
#include "engine/core/errors.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/parse.h"
#include "engine/core/unicode.h"
#include "engine/io/resources.h"

namespace cindervale::backend {
namespace {

constexpr char ServerTableVersion[] = "Server";

/// Two to four numbers. As lists they compare the way versions must: 1.2 is below 1.2.0.
std::vector<int> ParseVersion(std::string_view text) {
  std::vector<int> numbers;
  for (const std::string& piece : Split(text, '.')) numbers.push_back(ParseInt(piece).value_or(-1));
  // A piece that is no number became -1, so one test rejects both junk and negatives: "1.x" gives
  // {1, -1} and throws. The size is tested first because the minimum of an empty list is
  // undefined.
  if (numbers.size() < 2 || numbers.size() > 4 || std::ranges::min(numbers) < 0) {
    throw FormatError(Format("'{0}' is not a version.", text));
  }
  return numbers;
}

std::string NameOf(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available:
      return "Available";
    case DependencyStatus::UnavailableDisabled:
      return "UnavailableDisabled";
    case DependencyStatus::UnavailableUpdateRequired:
      return "UnavailableUpdateRequired";
    default:
      return "UnavailableOther";
  }
}

// An empty bound in the bootstrap data sets no limit. The minimum is checked before the connection
// type, so an app that is too old is refused even when the config asks for a custom server. A
// malformed version throws.
QXError PickServer(const QX::BootstrapInfo& bootstrap) {
  const std::vector<int> app = ParseVersion(AppVersion());
  if (!bootstrap.minVersion.empty() && app < ParseVersion(bootstrap.minVersion)) {
    const std::string detail = Format("min={0}, app={1}", bootstrap.minVersion, AppVersion());
    Log::Error("VersionMismatch (min): " + detail);
    return Report(QXErrors::VersionMismatch, detail);
  }

  if (QorvexConfig::Required().ConnectionType == ConnectionType::Custom) {
    State().connectionType = ConnectionType::Custom;
  } else {
    // The maximum is the newest released version, and a newer app goes to the development server.
    // With a maximum of 1.4, app 1.4 is live, while 1.4.1 compares higher and gets `Dev`.
    const bool isReleased = bootstrap.maxVersion.empty() || app <= ParseVersion(bootstrap.maxVersion);
    State().connectionType = isReleased ? ConnectionType::Live : ConnectionType::Dev;
  }
  return QXErrors::None;
}

HttpRequest BootstrapRequest() {
  const QorvexConfig& config = QorvexConfig::Required();
  return {.url = config.BootstrapAddress + "/Project/Bootstrap?projectId=" + config.FirebaseProject,
          .extraCaFile = config.ExtraCaFile};
}

}  // namespace

Task<QXError> QX::Init() {
  const DependencyStatus status = co_await BackendServices::Current().Auth->CheckDependencies();
  if (status != DependencyStatus::Available) {
    Log::Error(Format("Error : {0}", NameOf(status)));
    co_return Report(QXErrors::FirebaseError, NameOf(status));
  }
  co_await InitPush();

  // Only the fetch sits inside the `try`, so that a failure in `PickServer` is not passed off as a
  // network error.
  std::optional<BootstrapInfo> bootstrap;
  try {
    bootstrap = co_await GetBootstrap();
  } catch (const std::exception& error) {
    Log::Error(Format("Bootstrap failed: {0}", error.what()));
    co_return Report(QXErrors::NetworkError, error.what());
  }
  if (!bootstrap) co_return Report(QXErrors::NetworkError, "Bootstrap empty");
  co_return PickServer(*bootstrap);
}

// Fails in two ways: an unsuccessful status or a blank body gives none, while an exception from
// sending or parsing goes to the caller. `Init` turns both into `NetworkError`.
Task<std::optional<QX::BootstrapInfo>> QX::GetBootstrap() {
  const Task<HttpResponse> sent = BackendServices::Current().Https->Send(BootstrapRequest());
  const HttpResponse response = co_await sent;
  Log::Debug(Format("Bootstrap StatusCode : {0}, body : {1}", response.StatusName(), response.body));
  if (!response.IsSuccess() || IsBlank(response.body)) co_return std::nullopt;
  co_return FromWire<std::optional<BootstrapInfo>>(ParseJson(response.body));
}

Task<QXError> QX::Start() {
  const QXError connected = co_await Connect();
  if (connected != QXErrors::None) co_return connected;

  // The label must be set before any table is loaded, since the shipped and the downloaded tables
  // are both loaded under it.
  State().tableVersion = ServerTableVersion;
  Log::Debug("tableVersion : " + State().tableVersion);
  Tables::SetDefaultVersion(State().tableVersion);
  // Done before the download, so the shipped tables are already in place if `GetTables` fails.
  LoadLocalTables(State().tableVersion);

  const RemoteResult<TableTexts> download = co_await GetTables();
  if (download.Error != QXErrors::None) co_return download.Error;
  // A reply without a result counts as an empty set of tables, which leaves the banned word filter
  // as it was.
  const TableTexts texts = download.Result.value_or(TableTexts());
  Tables::Load(texts, State().tableVersion);
  // The filter is fed from the download alone; `LoadLocalTables` does not touch it.
  BannedWordFilter::Load(texts);
  co_return QXErrors::None;
}

Task<QXError> QX::Connect() { return RemoteUser("Connect", nullptr); }

Task<RemoteResult<Instant>> QX::GetServerTime() { return RemoteUser<Instant>("GetServerTime", nullptr); }

Task<RemoteResult<TableTexts>> QX::GetTables() { return RemoteUser<TableTexts>("GetTables", nullptr); }

void QX::LoadLocalTables(const std::string& version) {
  TableTexts texts;
  for (const std::string& path : Resources::List("Tables")) {
    // The key is the file name: "Tables/Items" is stored under "Items". A path without a slash is
    // kept whole, because `npos + 1` wraps to 0. Files that cannot be read are left out.
    if (const auto text = Resources::ReadText(path)) texts[path.substr(path.rfind('/') + 1)] = *text;
  }
  // With nothing read, the tables already loaded stay untouched.
  if (!texts.empty()) Tables::Load(texts, version);
}

}  // namespace cindervale::backend
