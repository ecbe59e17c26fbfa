#pragma once

#include <map>
#include <string>

#include "platform/layer.h"
#include "publisher/services/remote_config_service.h"

namespace cindervale::platform {

/// The defaults, overlaid by the members of "remote-config.json" in the data folder if there is such a file. A
/// malformed one fails the fetch.
class LocalRemoteConfig final : public publisher::RemoteConfigService {
 public:
  Task<> SetDefaults(Defaults defaults) override;
  Task<publisher::FetchResult> Fetch() override;
  Task<> Activate() override;
  publisher::RemoteValue Get(std::string_view key) const override;

 private:
  using Values = std::map<std::string, std::string, std::less<>>;

  Values _defaults;
  Values _fetched;
  Values _active;
};

}  // namespace cindervale::platform
