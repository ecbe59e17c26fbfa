/*
 * Builds the parameters of the analytics events and hands them to the attribution wrapper. Play,
 * tutorial and purchase events are sent directly once the SDK is ready; the end events measure
 * play time from stored marks, and move their own mark only after sending. Boot events take
 * another path: each step counts once per boot session, and is either sent or queued until
 * `FlushPendingBootEvents`.
 */
#include "publisher/sdk/nauvo_events.h"

#include "content/shared/enums.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace cindervale::publisher {
namespace {

using CustomValues = NauvoSdk::Event::CustomValues;
using Params = NauvoAdjust::Params;
using PredefinedEvent = NauvoAdjust::PredefinedEvent;

constexpr std::size_t CustomSlots = 10;

NauvoAdjust::Param AccountLevel() { return {"account_lv", std::to_string(NauvoSdk::Context::AccountLevel())}; }

// Measured in play time, not clock time, and so comparable across runs.
std::string SecondsSince(PlayTimeMark mark) { return FormatValue(mark.SecondsSince()); }

// Adds all ten slots whatever the input, so the events keep the same set of keys. Values {a, b}
// give custom1 = a, custom2 = b and empty texts for custom3 to custom10. From the eleventh value
// on they are dropped with an error in the log, and the event is still sent.
Params WithCustomSlots(Params parameters, const CustomValues& values) {
  if (values.size() > CustomSlots) Log::Error("NauvoSdk :: Custom parameter count must be less than 10");
  for (std::size_t slot = 0; slot < CustomSlots; ++slot) {
    parameters.push_back({Format("custom{0}", slot + 1), slot < values.size() ? values[slot] : ""});
  }
  return parameters;
}

Params WithPlayerAndCustomSlots(Params parameters, const CustomValues& values) {
  parameters.push_back(AccountLevel());
  if (!NauvoSdk::Event::CurrentUserId.empty()) parameters.push_back({"user_id", NauvoSdk::Event::CurrentUserId});
  return WithCustomSlots(std::move(parameters), values);
}

void LogStep(std::string_view format, PredefinedEvent step) { NauvoSdk::AddSdkLog(Format(format, NameOf(step))); }

}  // namespace

void NauvoSdk::Event::LogPlayStart(int stage, const CustomValues& customParamValues) {
  CheckIsInitialized();
  // Kept in the preferences, where `LogTimeSpent` reads it for its own events, even in a later
  // run.
  Context::Stage.Set(stage);
  AttributionWrapper().LogEvent(PredefinedEvent::play_start, WithPlayerAndCustomSlots({}, customParamValues));
  LastPlayStartTime.SetToNow();
}

void NauvoSdk::Event::LogPlayEnd(std::string_view result, const CustomValues& customParamValues) {
  CheckIsInitialized();
  // The two times have different origins. With the last end at 80 s of play time, a start at 100 s
  // and this end at 130 s, `stage_time` is 30 and `play_time` is 50.
  const Params parameters{{"stage_time", SecondsSince(LastPlayStartTime)},
                          {"play_time", SecondsSince(LastPlayEndTime)},
                          {"result", std::string(result)}};
  AttributionWrapper().LogEvent(PredefinedEvent::play_end, WithPlayerAndCustomSlots(parameters, customParamValues));
  // Moved only after the parameters are built; any earlier and `play_time` would come out as 0.
  LastPlayEndTime.SetToNow();
}

void NauvoSdk::Event::LogTutorialEnd(int tutorialId, std::string_view tutorialName,
                                     const CustomValues& customParamValues) {
  CheckIsInitialized();
  Context::TutorialStage.Set(tutorialId);
  // Runs from the previous tutorial's end, or from the start of all play time on a fresh install,
  // where the mark is 0.
  const Params parameters{{"play_time", SecondsSince(LastTutorialEndTime)},
                          {"tutorial_id", std::to_string(Context::TutorialStage.Get())},
                          {"tutorial_name", std::string(tutorialName)}};
  AttributionWrapper().LogEvent(PredefinedEvent::tutorial, WithPlayerAndCustomSlots(parameters, customParamValues));
  LastTutorialEndTime.SetToNow();
}

void NauvoSdk::Event::LogIAP(std::string_view isoCurrencyCode, double price, std::string_view transactionId,
                             std::string_view itemId, std::string_view itemName, bool isTestPurchase,
                             const CustomValues& customParamValues) {
  CheckIsInitialized();
  // Unlike the play and tutorial events, a purchase carries no `user_id`.
  const Params item{{"item_id", std::string(itemId)},
                    {"item_name", std::string(itemName)},
                    {"is_test_purchase", isTestPurchase ? "1" : "0"},
                    AccountLevel(),
                    {"store_type", std::string(GetStoreName())}};
  const Params parameters = WithCustomSlots(item, customParamValues);
  AttributionWrapper().LogIAPEvent(isoCurrencyCode, price, transactionId, parameters);
  AttributionWrapper().LogMobilePurchaseEvent(isoCurrencyCode, price, transactionId, parameters);
}

void NauvoSdk::Event::LogTimeSpent(int minutesPassed) {
  // Widened to 64 bits before the multiplication, so a large count cannot overflow an int. 3
  // minutes are sent as 180.
  const Params parameters{{"stage", std::to_string(Context::Stage.Get())},
                          {"play_time", std::to_string(std::int64_t{minutesPassed} * 60)},
                          AccountLevel()};
  AttributionWrapper().LogEvent(PredefinedEvent::time_spent, parameters);
}

std::string NauvoSdk::Event::BeginBootSession(std::string_view bootSessionId) {
  std::string id = IsBlank(bootSessionId) ? Random::GuidDigits() : std::string(Trim(bootSessionId));
  // Passing the current id again changes nothing, so steps already logged stay logged. A new id
  // forgets them but leaves the queue alone, as its entries carry their own session id.
  if (id != _currentBootSessionId) {
    _currentBootSessionId = id;
    _loggedBootEvents.clear();
    AddSdkLog("Started boot session");
  }
  return id;
}

void NauvoSdk::Event::LogBootEvent(PredefinedEvent step) {
  if (_currentBootSessionId.empty()) BeginBootSession();
  // Marked before the outcome is known, so a step that gets queued or has no token also counts as
  // logged for this session.
  if (!_loggedBootEvents.insert(step).second) return LogStep("Skipped duplicate boot event: {0}", step);

  if (!IsAdjustEventTrackingReady()) {
    // The session and the user are stored with the step, since both may have changed by the time
    // of the flush.
    _pendingBootEvents.push_back({step, _currentBootSessionId, CurrentUserId});
    return LogStep("Queued boot event: {0}", step);
  }
  const bool sent = AttributionWrapper().LogBootEvent(step, _currentBootSessionId, CurrentUserId);
  LogStep(sent ? "Tracked boot event: {0}" : "Skipped boot event without token: {0}", step);
}

void NauvoSdk::Event::FlushPendingBootEvents() {
  // The queue is emptied before the loop, so a step queued meanwhile lands in the new queue and
  // does not disturb the iteration.
  for (const auto& [step, bootSessionId, userId] : std::exchange(_pendingBootEvents, {})) {
    const bool sent = AttributionWrapper().LogBootEvent(step, bootSessionId, userId);
    LogStep(sent ? "Tracked queued boot event: {0}" : "Skipped queued boot event without token: {0}", step);
  }
}

// With the session id gone as well, the next boot event opens a new session.
void NauvoSdk::Event::ResetPendingBootEvents() {
  _pendingBootEvents.clear();
  _loggedBootEvents.clear();
  _currentBootSessionId.clear();
  CurrentUserId.clear();
}

}  // namespace cindervale::publisher
