#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "backend/layer.h"
#include "engine/core/enum_names.h"

namespace cindervale::engine {
class Fields;
}

namespace cindervale::backend {

enum class ConnectionType : int { Local = 0, Dev = 1, Live = 2, Custom = 3 };

constexpr std::array<std::string_view, 4> EnumNames(ConnectionType) { return {"Local", "Dev", "Live", "Custom"}; }
static_assert(NamesMatchEnum<ConnectionType>(EnumNames(ConnectionType{})));

/// The resource "QorvexConfig". Addresses are absolute and have no trailing "/".
struct QorvexConfig {
  /// The project id that the version bootstrap is asked about.
  std::string FirebaseProject;
  std::string CloudRunServiceDev;
  std::string CloudRunServiceLive;
  std::string ServerDomainDev;
  std::string ServerDomainLive;
  std::string ServerDomainLocal = "https://localhost:5001";
  std::string ServerDomainCustom;
  /// The leaderboard works only with `Custom` and an https address.
  backend::ConnectionType ConnectionType = backend::ConnectionType::Local;

  std::string BootstrapAddress;
  std::string GoogleWebClientId;
  std::string AppleProviderId;
  /// The version to tell the server; empty for the program's own.
  std::string AppVersion;
  /// A PEM file of authorities to trust beside the system's.
  std::string ExtraCaFile;

  void Describe(Fields& fields);

  /// Loaded on first use. Null while the resource is missing; throws when it is malformed.
  static std::shared_ptr<const QorvexConfig> Instance();
  /// As `Instance`, but a missing resource throws too.
  static const QorvexConfig& Required();
  static void Unload();
};

}  // namespace cindervale::backend
