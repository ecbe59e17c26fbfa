#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/enum_names.h"
#include "engine/core/event.h"
#include "engine/core/task.h"
#include "publisher/services/ad_mediation.h"
#include "publisher/services/attribution_service.h"

namespace cindervale::publisher {

/// Puts the SDK's events on the wire: finds their tokens, adds the parameters that all of them carry, and reports what
/// the ads earn.
class NauvoAdjust {
 public:
  /// Spelt as they are sent.
  enum class PredefinedEvent : int {
    play_start,
    play_end,
    time_spent,
    in_app_purchase,
    mobile_purchase,
    asset,
    item,
    tutorial,
    in_app_ads,
    boot_app_open,
    boot_qx_init_ok,
    boot_auth_ok,
    boot_tables_ok,
    boot_touch_start,
  };
  using Param = CallbackParameter;
  using Params = CallbackParameters;

  /// Once the user id is known, and before anything is sent.
  void Initialize();

  /// Skipped when the event has no token.
  void LogEvent(PredefinedEvent event, const Params& parameters);
  void LogEvent(std::string_view token, const Params& parameters);
  /// False when the event has no token.
  bool LogBootEvent(PredefinedEvent event, std::string_view bootSessionId, std::string_view userId);
  /// The caller sees to it that this one has a token.
  void LogIAPEvent(std::string_view isoCurrencyCode, double price, std::string_view transactionId,
                   const Params& parameters);
  void LogMobilePurchaseEvent(std::string_view isoCurrencyCode, double price, std::string_view transactionId,
                              const Params& parameters);

  /// The answer goes to `NauvoSdk::SetAttribution`.
  static void RequestAttribution();
  /// Only iOS has anything to ask.
  static Task<> RequestAppTrackingAuthorizationAsync() { co_return; }

  /// The same for a step however often it is sent within a boot session.
  static std::string CreateBootDeduplicationId(std::string_view bootSessionId, PredefinedEvent event);
  /// One word for the service's message, which is not fit for the log.
  static std::string_view ClassifyFailure(std::string_view message);
  static std::string NormalizeUserId(std::string_view userId);

 private:
  static constexpr std::size_t EventCount = 14;

  const std::string& TokenOf(PredefinedEvent event) const { return _eventIds.at(static_cast<std::size_t>(event)); }
  std::string NewCallbackId(std::string_view token) const;
  Params ContextParameters() const;

  void TakeRemoteParameters();
  void TrackAdRevenue();
  void LogPurchase(PredefinedEvent event, Revenue income, std::string_view transactionId, const Params& parameters);
  void ReportRewardedRevenue(const AdImpression& ad);
  void ReportAdRevenue(const AdImpression& ad, int placementId, std::string_view placementName);

  std::array<std::string, EventCount> _eventIds;
  Param _userParameter;
  Params _remoteParameters;

  ScopedSubscription _onFetchCompleted;
  ScopedSubscription _onAdsInitialized;
  std::array<ScopedSubscription, 4> _onRevenuePaid;
};

inline constexpr std::string_view PredefinedEventNames[] = {
    "play_start",      "play_end",     "time_spent",     "in_app_purchase", "mobile_purchase",
    "asset",           "item",         "tutorial",       "in_app_ads",      "boot_app_open",
    "boot_qx_init_ok", "boot_auth_ok", "boot_tables_ok", "boot_touch_start"};
constexpr std::span<const std::string_view> EnumNames(NauvoAdjust::PredefinedEvent) { return PredefinedEventNames; }
static_assert(NamesMatchEnum<NauvoAdjust::PredefinedEvent>(PredefinedEventNames));

}  // namespace cindervale::publisher
