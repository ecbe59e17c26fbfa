#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/task.h"
#include "publisher/layer.h"

namespace cindervale::publisher {

struct AnalyticsParameter {
  std::string_view Name;
  std::variant<std::string, double> Value;
};

/// The analytics of the app-services platform, on which the remote configuration also depends.
class AppAnalytics {
 public:
  static constexpr std::string_view Available = "Available";

  virtual ~AppAnalytics() = default;

  /// Mends what the platform lacks if it can, and answers `Available` or the name of another status. While an earlier
  /// check runs it fails with an `InvalidOperationError` that mentions "CheckDependencies".
  virtual Task<std::string> CheckDependencies() = 0;

  virtual void SetCollectionEnabled(bool enabled) = 0;
  virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
  virtual void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) = 0;
};

}  // namespace cindervale::publisher
