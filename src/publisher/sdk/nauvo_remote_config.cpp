/*
 * Fetches the remote configuration, turns its texts into typed values and publishes them in
 * `Predefined`. `FetchOrFallBack` runs the fetch, logs a failure and then goes on to
 * `OnCompleteFetch` in either case. That method fills `Predefined`, sets the completed flag and
 * raises the event, in that order. The typed getters share `ReadOrDefault`, which turns to the
 * built-in table when the service's text cannot be parsed.
 */
#include "publisher/sdk/nauvo_remote_config.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "content/shared/enums.h"
#include "engine/core/application.h"
#include "engine/core/errors.h"
#include "engine/core/exception_name.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/parse.h"
#include "engine/scene/fields.h"
#include "publisher/sdk/nauvo_diagnostics.h"
#include "publisher/services/publisher_services.h"

namespace cindervale::publisher {
namespace {

using Predefined = NauvoSdk::RemoteConfig::Predefined;

constexpr std::string_view TestDevicesKey = "TEST_DEVICES_IDFA";

RemoteConfigService& Service() { return *PublisherServices::Current().RemoteConfig; }

// Tries the service's text first, then the key's text in the default table, and last the type's
// zero value. If the interval's text were "abc", `ParseTruncated` would give nothing, the table's
// "60" would be parsed and the result would be 60. A key that is in neither place gives 0 or
// false.
template <class T>
T ReadOrDefault(std::string_view key, std::optional<T> (*parse)(std::string_view)) {
  if (const std::optional<T> value = parse(Service().Get(key).Text)) return *value;
  for (const auto& [defaultKey, text] : NauvoRemoteConfig::GetDefaults()) {
    if (defaultKey == key) return parse(text).value_or(T{});
  }
  return T{};
}

// Accepts 0 and 1 as well as the words `ParseBool` knows. "1" gives true at once, while "true" is
// no integer, becomes -1 and so goes on to `ParseBool`. A number such as 2 takes that path too.
std::optional<bool> ParseSwitch(std::string_view text) {
  const int number = ParseInt(text).value_or(-1);
  return number == 0 || number == 1 ? number == 1 : ParseBool(text);
}

// Lets a whole-number setting be written with a fraction: "59.9" gives 59. The bounds are tested
// after truncation, so 2147483647.5 still fits, while 2147483648 gives nothing and leads to the
// default.
std::optional<int> ParseTruncated(std::string_view text) {
  const std::optional<double> number = ParseDouble(text);
  if (!number || std::trunc(*number) < INT32_MIN || std::trunc(*number) > INT32_MAX) return std::nullopt;
  return static_cast<int>(*number);
}

int GetTruncatedValue(std::string_view key) { return ReadOrDefault(key, ParseTruncated); }

/// Empty unless the text is a JSON list of strings. A null in it stays as an empty id.
std::vector<std::string> ParseDeviceIds(std::string_view text) {
  // The list is built inside the try block, so a format error halfway through discards the ids
  // already read. Other kinds of exception pass through to the caller.
  try {
    const Json list = ParseJson(text);
    std::vector<std::string> ids;
    for (const JsonReader& id : JsonReader(list, "").Items()) ids.push_back(id.IsNull() ? "" : id.String());
    return ids;
  } catch (const FormatError&) {
    return {};
  }
}

Task<> FetchAndActivate() {
  const Task<> registered = Service().SetDefaults(NauvoRemoteConfig::GetDefaults());
  // The defaults are registered before the fetch starts, so the service has them even if the fetch
  // then fails.
  co_await registered;

  Log::Debug("Fetching data...");
  const FetchResult result = co_await Service().Fetch();
  if (result.Status != FetchStatus::Success) {
    // An unsuccessful status becomes an exception, so `FetchOrFallBack` handles it in the same way
    // as a call that throws.
    throw InvalidOperationError(Format("Fetch failed :: {0}", NameOf(result.Reason)));
  }
  co_await Service().Activate();
  NauvoDiagnostics::Write("remote_config_activated");
}

}  // namespace

// Restores the values the members have before a fetch, which are not those of `GetDefaults`. The
// session show time, for example, becomes 30 here but is "1" in the table, and
// `RV_RESET_INT_QUEUE` becomes false where the table says "true".
void NauvoSdk::RemoteConfig::Predefined::Reset() {
  TEST_AD_MODE = RV_RESET_INT_QUEUE = REVIEW_MODE = SHOW_PRIVACY_POLICY_POPUP_ON_START = false;
  INTERSTITIAL_AD_TIME_INTERVAL = INTERSTITIAL_FIRST_SHOW_AT_PLACEMENT = INTERSTITIAL_AD_FREQUENCY_INTERVAL = 0;
  INTERSTITIAL_AD_INTERVAL_DEPENDENCY.clear();
  INTERSTITIAL_FIRST_SHOW_TIME = 60;
  INTERSTITIAL_SESSION_SHOW_TIME = 30;
  TEST_DEVICES_IDFA.clear();
}

bool NauvoSdk::RemoteConfig::IsFetchCompleted() { return RemoteConfigFetcher().IsFetchCompleted(); }

engine::Event<>& NauvoSdk::RemoteConfig::OnFetchCompleted() { return RemoteConfigFetcher().OnFetchCompleted; }

// After completion the action runs before this returns, and the subscription handed back is empty.
// Before it, the subscription belongs to the current fetcher's event, which
// `RuntimeInitializeOnLoad` replaces along with the fetcher.
Subscription NauvoSdk::RemoteConfig::WhenFetchCompleted(std::function<void()> action) {
  if (!IsFetchCompleted()) return OnFetchCompleted().Subscribe(std::move(action));
  action();
  return {};
}

// Built on the first call and shared from then on. The same table is registered with the service
// and searched by `ReadOrDefault`, so a new key needs its entry here just once. The values are
// texts and must suit the parser that reads the key.
const RemoteConfigService::Defaults& NauvoRemoteConfig::GetDefaults() {
  static const RemoteConfigService::Defaults Defaults{
      {"TEST_AD_MODE", "false"},
      {"INTERSTITIAL_AD_TIME_INTERVAL", "60"},
      {"INTERSTITIAL_FIRST_SHOW_AT_PLACEMENT", "3"},
      {"INTERSTITIAL_AD_FREQUENCY_INTERVAL", "60"},
      {"INTERSTITIAL_AD_INTERVAL_DEPENDENCY", "OR"},
      {"RV_RESET_INT_QUEUE", "true"},
      {"INTERSTITIAL_FIRST_SHOW_TIME", "60"},
      {"INTERSTITIAL_SESSION_SHOW_TIME", "1"},
      {"REVIEW_MODE", "0"},
      {"SHOW_PRIVACY_POLICY_POPUP_ON_START", "false"},
      {"TEST_DEVICES_IDFA", "[]"},
  };
  return Defaults;
}

bool NauvoRemoteConfig::GetBooleanValue(std::string_view key) { return ReadOrDefault(key, ParseSwitch); }

double NauvoRemoteConfig::GetDoubleValue(std::string_view key) { return ReadOrDefault(key, ParseDouble); }

int NauvoRemoteConfig::GetIntValue(std::string_view key) { return ReadOrDefault(key, ParseInt); }

// Returns the service's text as it is, without the search through the default table that the typed
// getters make.
std::string NauvoRemoteConfig::GetStringValue(std::string_view key) { return Service().Get(key).Text; }

// Compares trimmed texts exactly: a value of " 1.4.2 " matches version "1.4.2" but not "1.4.20".
// "0", the default, stands for no version.
bool NauvoRemoteConfig::IsReviewMode() {
  const std::string version(Trim(GetStringValue("REVIEW_MODE")));
  return version != "0" && version == Trim(Application::Current().version);
}

Task<> NauvoRemoteConfig::FetchOrFallBack() {
  NauvoDiagnostics::Write("remote_config_fetch_started");
  NauvoSdk::AddSdkLog("Start InitializeFirebase Prod");
  try {
    co_await FetchAndActivate();
  } catch (...) {
    NauvoDiagnostics::Write("remote_config_fallback", "exception=" + TypeNameOf(std::current_exception()));
    Log::Error("error prod, use default");
    Log::Error(MessageOf(std::current_exception()));
  }
  NauvoSdk::AddSdkLog("RemoteConfig configured and ready!");
  OnCompleteFetch();
}

void NauvoRemoteConfig::OnCompleteFetch() {
  Predefined::TEST_AD_MODE = GetBooleanValue("TEST_AD_MODE");
  Predefined::INTERSTITIAL_AD_TIME_INTERVAL = GetTruncatedValue("INTERSTITIAL_AD_TIME_INTERVAL");
  Predefined::INTERSTITIAL_FIRST_SHOW_AT_PLACEMENT = GetTruncatedValue("INTERSTITIAL_FIRST_SHOW_AT_PLACEMENT");
  Predefined::INTERSTITIAL_AD_FREQUENCY_INTERVAL = GetTruncatedValue("INTERSTITIAL_AD_FREQUENCY_INTERVAL");
  Predefined::INTERSTITIAL_AD_INTERVAL_DEPENDENCY = GetStringValue("INTERSTITIAL_AD_INTERVAL_DEPENDENCY");
  Predefined::RV_RESET_INT_QUEUE = GetBooleanValue("RV_RESET_INT_QUEUE");
  Predefined::INTERSTITIAL_FIRST_SHOW_TIME = GetIntValue("INTERSTITIAL_FIRST_SHOW_TIME");
  Predefined::INTERSTITIAL_SESSION_SHOW_TIME = GetIntValue("INTERSTITIAL_SESSION_SHOW_TIME");
  Predefined::SHOW_PRIVACY_POLICY_POPUP_ON_START = GetBooleanValue("SHOW_PRIVACY_POLICY_POPUP_ON_START");
  // Not read as a switch like its neighbours, since the text is a version to compare with the
  // running one.
  Predefined::REVIEW_MODE = IsReviewMode();
  Predefined::TEST_DEVICES_IDFA = ParseDeviceIds(GetStringValue(TestDevicesKey));

  NauvoSdk::AddSdkLog(Format("TEST_AD_MODE: {0}", Predefined::TEST_AD_MODE));
  if (Predefined::REVIEW_MODE) NauvoSdk::AddQaLog("Review Mode");
  // Writes the number of test devices and where the value came from, but not the ids themselves.
  NauvoDiagnostics::Write(
      "remote_config_ready",
      Format("test_mode={0}; review_mode={1}; test_devices={2}; test_devices_source={3}; interstitial_interval={4}",
             Predefined::TEST_AD_MODE, Predefined::REVIEW_MODE, Predefined::TEST_DEVICES_IDFA.size(),
             NameOf(Service().Get(TestDevicesKey).Source), Predefined::INTERSTITIAL_AD_TIME_INTERVAL));

  // Set after the values and before the event. Code that polls the flag therefore finds
  // `Predefined` filled, and a subscriber that calls `WhenFetchCompleted` has its action run at
  // once.
  _fetchCompleted = true;
  OnFetchCompleted.Raise();
}

}  // namespace cindervale::publisher
