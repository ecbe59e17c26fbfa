/*
 * Declares the contract between the game and an install-attribution provider, with the plain
 * records that cross it. A caller fills an `AttributionConfig` with its callbacks and passes it to
 * `Start`, then reports events and ad revenue. Results come back in two ways: through the
 * callbacks in the configuration, and through the answer functions given to the queries. Since
 * both may run on any thread, a receiver must guard whatever state it shares with the main thread.
 */
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum_names.h"
#include "publisher/layer.h"

namespace cindervale::publisher {

enum class AttributionEnvironment : int { Sandbox, Production };
enum class AttributionLogLevel : int { Verbose, Info, Error };

// Listed in the order of the enumerators, because a name is found by the enumerator's value; the
// assertion below stops the build when the two disagree.
inline constexpr std::string_view AttributionEnvironmentNames[] = {"Sandbox", "Production"};
constexpr std::span<const std::string_view> EnumNames(AttributionEnvironment) { return AttributionEnvironmentNames; }
static_assert(NamesMatchEnum<AttributionEnvironment>(AttributionEnvironmentNames));

struct CallbackParameter {
  std::string key;
  std::string value;
};
using CallbackParameters = std::vector<CallbackParameter>;

struct Revenue {
  double Amount = 0;
  /// ISO 4217.
  std::string Currency;
};

/// Which campaign brought the player.
struct AttributionRecord {
  std::string TrackerToken;
  std::string TrackerName;
  std::string Network;
  std::string Campaign;
  std::string AdGroup;
  std::string Creative;
  std::string SocialInstallReferrer;
};
using AttributionCallback = std::function<void(const std::optional<AttributionRecord>&)>;

struct AttributionEvent {
  std::string Token;
  // Left empty for an event that earned nothing, which is different from an income of 0.
  std::optional<Revenue> Income;
  /// Events that share one count once.
  std::string DeduplicationId;
  /// Comes back with the report of the event's delivery.
  std::string CallbackId;
  CallbackParameters Parameters;
};

struct AdRevenueRecord {
  std::string Source;
  Revenue Income;
  std::string Network;
  std::string Placement;
  std::string AdUnitId;
  CallbackParameters Parameters;
};

struct DeliveryReport {
  std::string CallbackId;
  bool WillRetry = false;
  std::string Message;
};

struct AttributionConfig {
  std::string AppToken;
  // Production has to be chosen explicitly; a configuration left at its defaults reports to the
  // sandbox.
  AttributionEnvironment Environment = AttributionEnvironment::Sandbox;
  AttributionLogLevel Verbosity = AttributionLogLevel::Info;
  bool SendInBackground = false;
  bool OpenDeferredDeepLinks = false;
  /// These three matter on iOS only.
  bool UseAdServices = false;
  bool ReadAdvertisingId = false;
  bool UseStoreAdNetwork = false;

  /// Any of these may be empty.
  AttributionCallback AttributionChanged;
  // All four take the same report type, so a handler shared between them cannot tell from the
  // report alone which of them was called.
  std::function<void(const DeliveryReport&)> EventSucceeded, EventFailed, SessionSucceeded, SessionFailed;
};

/// Install attribution and marketing events. It calls back on any thread.
class AttributionService {
 public:
  virtual ~AttributionService() = default;

  virtual void Start(AttributionConfig config) = 0;
  /// Sent along with everything from now on.
  virtual void SetGlobalParameter(const CallbackParameter& parameter) = 0;
  virtual void TrackEvent(const AttributionEvent& event) = 0;
  virtual void TrackAdRevenue(const AdRevenueRecord& record) = 0;

  virtual void QueryEnabled(std::function<void(bool enabled)> answer) = 0;
  virtual void Enable() = 0;
  virtual void GoOnline() = 0;
  // The answer may hold no record, so the callback has to test the optional before reading it.
  virtual void QueryAttribution(AttributionCallback answer) = 0;
};

}  // namespace cindervale::publisher
