#pragma once

#include <deque>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "publisher/sdk/nauvo_adjust.h"
#include "publisher/sdk/nauvo_context.h"

namespace cindervale::publisher {

/// The SDK's analytics events.
class NauvoSdk::Event {
 public:
  /// Up to ten.
  using CustomValues = std::vector<std::string>;

  static constexpr PlayTimeMark LastPlayStartTime{"nauvoSdk.last_play_start_time"};
  static constexpr PlayTimeMark LastPlayEndTime{"nauvoSdk.last_play_end_time"};
  static constexpr PlayTimeMark LastTutorialEndTime{"nauvoSdk.last_tutorial_end_time"};

  /// Goes with the events while it is not empty.
  static inline std::string CurrentUserId;

  /// These four throw `NauvoSdkNotInitializedException` until the SDK is ready.
  static void LogPlayStart(int stage, const CustomValues& customParamValues = {});
  static void LogPlayEnd(std::string_view result, const CustomValues& customParamValues = {});
  static void LogTutorialEnd(int tutorialId, std::string_view tutorialName, const CustomValues& customParamValues = {});
  static void LogIAP(std::string_view isoCurrencyCode, double price, std::string_view transactionId,
                     std::string_view itemId, std::string_view itemName, bool isTestPurchase,
                     const CustomValues& customParamValues = {});

  /// A blank id means a new random one. Answers the current id.
  static std::string BeginBootSession(std::string_view bootSessionId = {});
  static const std::string& CurrentBootSessionId() { return _currentBootSessionId; }
  /// Once in a boot session. It is held back until the attribution service has started.
  static void LogBootAppOpen() { LogBootEvent(NauvoAdjust::PredefinedEvent::boot_app_open); }

  // For the SDK itself

  static void LogTimeSpent(int minutesPassed);
  static void FlushPendingBootEvents();
  static void ResetPendingBootEvents();

 private:
  struct PendingBootEvent {
    NauvoAdjust::PredefinedEvent Step;
    std::string BootSessionId;
    std::string UserId;
  };

  static void LogBootEvent(NauvoAdjust::PredefinedEvent step);

  static inline std::deque<PendingBootEvent> _pendingBootEvents;
  static inline std::set<NauvoAdjust::PredefinedEvent> _loggedBootEvents;
  static inline std::string _currentBootSessionId;
};

}  // namespace cindervale::publisher
