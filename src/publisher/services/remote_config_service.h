#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/task.h"
#include "publisher/layer.h"

namespace cindervale::publisher {

enum class FetchStatus : int { Success, Failure, Pending };
enum class FetchFailureReason : int { Invalid, Throttled, Error };
enum class RemoteValueSource : int { StaticValue, RemoteValue, DefaultValue };

inline constexpr std::string_view FetchFailureReasonNames[] = {"Invalid", "Throttled", "Error"};
constexpr std::span<const std::string_view> EnumNames(FetchFailureReason) { return FetchFailureReasonNames; }
static_assert(NamesMatchEnum<FetchFailureReason>(FetchFailureReasonNames));

inline constexpr std::string_view RemoteValueSourceNames[] = {"StaticValue", "RemoteValue", "DefaultValue"};
constexpr std::span<const std::string_view> EnumNames(RemoteValueSource) { return RemoteValueSourceNames; }
static_assert(NamesMatchEnum<RemoteValueSource>(RemoteValueSourceNames));

struct FetchResult {
  FetchStatus Status = FetchStatus::Success;
  FetchFailureReason Reason = FetchFailureReason::Invalid;
};

/// Every value travels as text. A key that nobody gave a value is an empty `StaticValue`.
struct RemoteValue {
  std::string Text;
  RemoteValueSource Source = RemoteValueSource::StaticValue;
};

/// Values that the publisher can change without a release.
class RemoteConfigService {
 public:
  using Defaults = std::vector<std::pair<std::string, std::string>>;

  virtual ~RemoteConfigService() = default;

  virtual Task<> SetDefaults(Defaults defaults) = 0;
  /// Always asks anew. What it brings is not seen before `Activate`.
  virtual Task<FetchResult> Fetch() = 0;
  virtual Task<> Activate() = 0;
  virtual RemoteValue Get(std::string_view key) const = 0;
};

}  // namespace cindervale::publisher
