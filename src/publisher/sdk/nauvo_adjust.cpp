/*
 * Turns events, purchases and ad earnings into calls on the attribution service. Initialize has to
 * come first: it stores the event tokens and the user parameter, starts the service, and
 * subscribes to the remote configuration and the ads, whose callbacks later supply more parameters
 * and begin the revenue reports. Each send calls EnsureSending, joins the shared parameters with
 * its own and hands the result over. The stage is read anew for each send, while the user id stays
 * as Initialize found it. What reaches the diagnostics log is narrowed to listed parameters and
 * classified failure reasons.
 */
#include "publisher/sdk/nauvo_adjust.h"

#include <algorithm>

#include "content/shared/enums.h"
#include "engine/core/crypto.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "publisher/sdk/nauvo_context.h"
#include "publisher/sdk/nauvo_diagnostics.h"
#include "publisher/sdk/nauvo_remote_config.h"
#include "publisher/sdk/nauvo_sdk_configs.h"
#include "publisher/services/publisher_services.h"

namespace cindervale::publisher {
namespace {

using Context = NauvoSdk::Context;
using Param = NauvoAdjust::Param;
using Params = NauvoAdjust::Params;

// Banner earnings are reported under this fixed pair, whereas interstitials take the last
// placement noted in the context.
constexpr int BannerPlacementId = 1001;
constexpr std::string_view BannerPlacementName = "banner_default";

/// The only parameters that reach the diagnostics log; others may identify the player.
constexpr std::string_view LoggedKeys[] = {"stage",      "result",  "play_time", "tutorial_id", "tutorial_name",
                                           "time_spent", "custom1", "custom2",   "custom3"};

/// A word in the message, and the reason it stands for. The first match wins.
constexpr std::pair<std::string_view, std::string_view> FailureReasons[] = {
    {"token", "token_rejected"}, {"disabled", "disabled"},       {"inactive", "disabled"},
    {"duplicate", "duplicate"},  {"timeout", "network"},         {"connection", "network"},
    {"network", "network"},      {"invalid", "invalid_request"}, {"malformed", "invalid_request"},
};

// Looked up on each call and not kept, so it follows whichever services are installed at the time.
AttributionService& Service() { return *PublisherServices::Current().Attribution; }

// Keeps the order of the lists and does not merge equal keys: a caller's own stage parameter would
// go out beside the shared one.
Params Concatenate(std::initializer_list<Params> lists) {
  Params all;
  for (const Params& list : lists) all.insert(all.end(), list.begin(), list.end());
  return all;
}

Param StageParameter() { return {"stage", std::to_string(Context::Stage.Get())}; }

std::string DescribeForLog(const Params& parameters) {
  std::vector<std::string> pairs;
  for (const auto& [key, value] : parameters) {
    // Other keys are left out without a trace: stage=3 and cuid=x together give just "stage=3".
    if (std::ranges::count(LoggedKeys, key) > 0) pairs.push_back(Format("{0}={1}", key, value));
  }
  return Join(pairs, "; ");
}

void LogDeliveries(AttributionConfig& config) {
  config.EventSucceeded = [](const DeliveryReport& report) {
    NauvoDiagnostics::Write("adjust_event_success", "callback=" + report.CallbackId);
  };
  config.EventFailed = [](const DeliveryReport& report) {
    // The callback id is the one written with adjust_event_called, which lets the two lines be
    // matched. The service's own message is replaced by its class.
    NauvoDiagnostics::Write("adjust_event_failure",
                            Format("callback={0}; will_retry={1}; reason={2}", report.CallbackId, report.WillRetry,
                                   NauvoAdjust::ClassifyFailure(report.Message)));
  };
  config.SessionSucceeded = [](const DeliveryReport&) { NauvoDiagnostics::Write("adjust_session_success"); };
  config.SessionFailed = [](const DeliveryReport& report) {
    NauvoDiagnostics::Write("adjust_session_failure", Format("will_retry={0}", report.WillRetry));
  };
}

void StartService(const NauvoSdkConfigs& configs) {
  AttributionConfig config{.AppToken = configs.appToken,
                           .Environment = configs.adjustEnvironment,
                           .Verbosity = AttributionLogLevel::Info,
                           .SendInBackground = false,
                           .OpenDeferredDeepLinks = true,
                           .UseAdServices = true,
                           .ReadAdvertisingId = true,
                           .UseStoreAdNetwork = true,
                           .AttributionChanged = NauvoSdk::SetAttribution};
  // The callbacks must be in place before the configuration is moved into Start. Without
  // diagnostics they are left unset.
  if (NauvoDiagnostics::Enabled()) LogDeliveries(config);
  Service().Start(std::move(config));

  NauvoDiagnostics::Write("adjust_init_called", Format("environment={0}", NameOf(configs.adjustEnvironment)));
  NauvoSdk::AddSdkLog("Adjust SDK initialized");
}

/// The service remembers being disabled or offline, and would then hold back what is sent.
void EnsureSending() {
  // Nothing here waits for the answer. The callback holds its own copy of the service pointer, so
  // it does not depend on what is installed when the answer comes.
  Service().QueryEnabled([service = PublisherServices::Current().Attribution](bool enabled) {
    if (enabled) return;
    Log::Error("Adjust is disabled. Enable");
    service->Enable();
  });

  Log::Debug("Try setting Adjust to online mode");
  // A failure to go online is logged and goes no further, so the caller still hands its event to
  // the service.
  try {
    Service().GoOnline();
  } catch (...) {
    Log::Error("Adjust is not initialized");
    Log::Error(MessageOf(std::current_exception()));
  }
}

}  // namespace

void NauvoAdjust::Initialize() {
  // Read once and reused for each later send, so a user id that changed afterwards would not be
  // picked up.
  _userParameter = {"cuid", NauvoSdk::CUID()};
  // Both global parameters are set before StartService, so the service already has them when it
  // starts.
  Service().SetGlobalParameter(_userParameter);
  Service().SetGlobalParameter(StageParameter());
  // This callback and the one for the ads capture this, so the object must stay at its address
  // while the subscriptions are held.
  _onFetchCompleted = NauvoSdk::RemoteConfig::WhenFetchCompleted([this] { TakeRemoteParameters(); });

  const NauvoSdkConfigs& configs = NauvoSdk::SdkConfigs();
  // The order must match PredefinedEvent, because TokenOf uses the enum's value as the index:
  // tutorial is 7 and reads the eighth entry. All entries are strings, so the compiler would not
  // notice two that were swapped, and a forgotten last one would be left empty.
  _eventIds = {configs.eventId_play_start,
               configs.eventId_play_end,
               configs.eventId_time_spent,
               configs.eventId_in_app_purchase,
               configs.eventId_mobile_purchase,
               configs.eventId_asset,
               configs.eventId_item,
               configs.eventId_tutorial,
               configs.eventId_in_app_ads,
               configs.eventId_boot_app_open,
               configs.eventId_boot_qx_init_ok,
               configs.eventId_boot_auth_ok,
               configs.eventId_boot_tables_ok,
               configs.eventId_boot_touch_start};
  StartService(configs);

  // Revenue is subscribed to only once the ads are initialized, and by then the tokens above are
  // filled in.
  _onAdsInitialized = PublisherServices::Current().Ads->WhenInitialized([this] { TrackAdRevenue(); });
}

void NauvoAdjust::TakeRemoteParameters() {
  using Remote = NauvoSdk::RemoteConfig::Predefined;
  // The whole list is replaced, so a second fetch does not add the keys twice. Until the first
  // fetch completes it is empty, and events go out without these parameters.
  _remoteParameters = {
      {"INTERSTITIAL_AD_FREQUENCY_INTERVAL", std::to_string(Remote::INTERSTITIAL_AD_FREQUENCY_INTERVAL)},
      {"INTERSTITIAL_AD_INTERVAL_DEPENDENCY", Remote::INTERSTITIAL_AD_INTERVAL_DEPENDENCY},
      {"INTERSTITIAL_AD_TIME_INTERVAL", std::to_string(Remote::INTERSTITIAL_AD_TIME_INTERVAL)},
      {"INTERSTITIAL_FIRST_SHOW_AT_PLACEMENT", std::to_string(Remote::INTERSTITIAL_FIRST_SHOW_AT_PLACEMENT)},
      {"INTERSTITIAL_FIRST_SHOW_TIME", std::to_string(Remote::INTERSTITIAL_FIRST_SHOW_TIME)},
      {"INTERSTITIAL_SESSION_SHOW_TIME", std::to_string(Remote::INTERSTITIAL_SESSION_SHOW_TIME)},
  };
  // Also given to the service as globals, in addition to being joined to each event by
  // ContextParameters.
  for (const Param& parameter : _remoteParameters) Service().SetGlobalParameter(parameter);
}

Params NauvoAdjust::ContextParameters() const {
  return Concatenate({{_userParameter, StageParameter()}, _remoteParameters});
}

std::string NauvoAdjust::NewCallbackId(std::string_view token) const {
  // Goes back from token to name through the shared index of the two arrays. The play_end token is
  // found at 1 and gives "play_end:" and eight characters of a GUID; a token not in the list gives
  // "custom:". If two events share a token, the first one's name is used.
  const auto found = std::ranges::find(_eventIds, token);
  const std::string_view name = found == _eventIds.end() ? "custom" : PredefinedEventNames[found - _eventIds.begin()];
  return Format("{0}:{1}", name, Random::GuidDigits().substr(0, 8));
}

void NauvoAdjust::LogEvent(PredefinedEvent event, const Params& parameters) {
  // The skip is written to the log, so an event that is not configured can be told from one that
  // was not raised.
  if (TokenOf(event).empty()) {
    return NauvoDiagnostics::Write("adjust_event_skipped", Format("missing_token={0}", NameOf(event)));
  }
  LogEvent(TokenOf(event), parameters);
}

void NauvoAdjust::LogEvent(std::string_view token, const Params& parameters) {
  EnsureSending();
  const AttributionEvent event{.Token = std::string(token),
                               .CallbackId = NauvoDiagnostics::Enabled() ? NewCallbackId(token) : "",
                               .Parameters = Concatenate({ContextParameters(), parameters})};
  Service().TrackEvent(event);
  // Describes only the caller's parameters, not the joined list that was sent, and DescribeForLog
  // filters those too.
  NauvoDiagnostics::Write("adjust_event_called", Format("callback={0}; stage={1}; {2}", event.CallbackId,
                                                        Context::Stage.Get(), DescribeForLog(parameters)));
}

bool NauvoAdjust::LogBootEvent(PredefinedEvent event, std::string_view bootSessionId, std::string_view userId) {
  // Leaves before anything is sent or the service is touched, so false means that the step did not
  // go out.
  if (TokenOf(event).empty()) return false;
  EnsureSending();

  Params parameters = ContextParameters();
  parameters.push_back({"boot_session_id", std::string(bootSessionId)});
  parameters.push_back({"boot_step", std::string(NameOf(event))});
  // A blank user id adds no parameter at all, so a step can be sent before the user is known.
  if (!IsBlank(userId)) parameters.push_back({"user_id", NormalizeUserId(userId)});
  Service().TrackEvent({.Token = TokenOf(event),
                        .DeduplicationId = CreateBootDeduplicationId(bootSessionId, event),
                        .Parameters = std::move(parameters)});
  return true;
}

void NauvoAdjust::LogIAPEvent(std::string_view isoCurrencyCode, double price, std::string_view transactionId,
                              const Params& parameters) {
  // Goes on without looking at the token, unlike the mobile purchase below.
  LogPurchase(PredefinedEvent::in_app_purchase, {price, std::string(isoCurrencyCode)}, transactionId, parameters);
}

void NauvoAdjust::LogMobilePurchaseEvent(std::string_view isoCurrencyCode, double price, std::string_view transactionId,
                                         const Params& parameters) {
  // An empty token turns this event off, silently and before the service is touched.
  if (TokenOf(PredefinedEvent::mobile_purchase).empty()) return;
  LogPurchase(PredefinedEvent::mobile_purchase, {price, std::string(isoCurrencyCode)}, transactionId, parameters);
}

void NauvoAdjust::LogPurchase(PredefinedEvent event, Revenue income, std::string_view transactionId,
                              const Params& parameters) {
  EnsureSending();
  const Param transaction{"transaction_id", std::string(transactionId)};
  // The event's name is part of the deduplication id, so transaction T1 gives "in_app_purchase:T1"
  // and "mobile_purchase:T1". One purchase can be sent under both events, while a repeat under the
  // same event carries the same id.
  Service().TrackEvent({.Token = TokenOf(event),
                        .Income = std::move(income),
                        .DeduplicationId = Format("{0}:{1}", NameOf(event), transactionId),
                        .Parameters = Concatenate({{transaction}, ContextParameters(), parameters})});
}

void NauvoAdjust::TrackAdRevenue() {
  const auto interstitial = [this](const AdImpression& ad) {
    // The context is read when the impression pays, not when the handler is made, so the placement
    // is the last one noted by then.
    ReportAdRevenue(ad, Context::LastISPlacementId, Context::LastISPlacementName);
  };
  const auto rewarded = [this](const AdImpression& ad) { ReportRewardedRevenue(ad); };
  const auto banner = [this](const AdImpression& ad) { ReportAdRevenue(ad, BannerPlacementId, BannerPlacementName); };

  AdMediation& ads = *PublisherServices::Current().Ads;
  // The subscriptions are kept in a member because the handlers must stay connected after this
  // method returns.
  _onRevenuePaid = {ads.Interstitial.RevenuePaid.Subscribe(interstitial), ads.Rewarded.RevenuePaid.Subscribe(rewarded),
                    ads.Banner.RevenuePaid.Subscribe(banner), ads.MediumRectangle.RevenuePaid.Subscribe(rewarded)};
}

void NauvoAdjust::ReportRewardedRevenue(const AdImpression& ad) {
  // The impression's own placement takes part in finding the id, and its name is used when there
  // is one; otherwise the last rewarded placement's name stands in.
  ReportAdRevenue(ad, NauvoSdk::SdkConfigs().GetRewardedPlacementId(ad.Placement, Context::LastRVPlacementId),
                  ad.Placement.empty() ? Context::LastRVPlacementName : ad.Placement);
}

// One impression can be reported twice over: first as ad revenue, then as an ordinary event if
// in_app_ads has a token. An impression worth 0.02 USD carries that same income in both.
void NauvoAdjust::ReportAdRevenue(const AdImpression& ad, int placementId, std::string_view placementName) {
  EnsureSending();
  const Revenue income{ad.RevenueUsd, "USD"};
  const Params placement{{"placement_id", std::to_string(placementId)}, {"placement_name", std::string(placementName)}};
  // Built once and used for both reports, so they agree on stage and placement.
  const Params parameters = Concatenate({{_userParameter}, _remoteParameters, {StageParameter()}, placement});

  Service().TrackAdRevenue({.Source = "applovin_max_sdk",
                            .Income = income,
                            .Network = ad.NetworkName,
                            .Placement = ad.Placement,
                            .AdUnitId = ad.AdUnitId,
                            .Parameters = parameters});
  NauvoDiagnostics::Write("adjust_ad_revenue_called",
                          Format("stage={0}; placement_id={1}; placement_name={2}; revenue_usd={3}",
                                 Context::Stage.Get(), placementId, placementName, ad.RevenueUsd));

  const std::string& token = TokenOf(PredefinedEvent::in_app_ads);
  // Only the second report depends on the token; the ad revenue has been handed over by now.
  if (IsBlank(token)) return;
  const Params origin{
      {"ad_revenue_network", ad.NetworkName}, {"ad_revenue_placement", ad.Placement}, {"ad_revenue_unit", ad.AdUnitId}};
  Service().TrackEvent({.Token = token, .Income = income, .Parameters = Concatenate({origin, parameters})});
}

// Uses the same receiver that StartService registers for changes, so asked-for and unasked
// attributions end up in one place.
void NauvoAdjust::RequestAttribution() { Service().QueryAttribution(NauvoSdk::SetAttribution); }

std::string NauvoAdjust::CreateBootDeduplicationId(std::string_view bootSessionId, PredefinedEvent event) {
  // Hashing gives 64 hex digits whatever the length of the session id, and keeps that id from
  // being readable in the result.
  return Sha256Hex(Format("{0}:{1}", bootSessionId, NameOf(event)));
}

std::string_view NauvoAdjust::ClassifyFailure(std::string_view message) {
  const std::string lowered = ToLower(message);
  // The order of the table decides when several words match: "Invalid token" contains both "token"
  // and "invalid", and gives token_rejected because "token" is listed first. The table's words
  // must be in lower case, as the message is lowered before the search.
  for (const auto& [word, reason] : FailureReasons) {
    if (Contains(lowered, word)) return reason;
  }
  return "unclassified";
}

// Only the whitespace at both ends goes: " Ab 1 " becomes "Ab 1", with its case and inner space
// kept.
std::string NauvoAdjust::NormalizeUserId(std::string_view userId) { return std::string(Trim(userId)); }

}  // namespace cindervale::publisher
