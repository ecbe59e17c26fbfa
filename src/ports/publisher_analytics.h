#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "ports/layer.h"

namespace cindervale::content {
struct PublisherPurchaseRecord;
}

namespace cindervale::session {

class IPurchaseReporter {
 public:
  /// False, or an exception, leaves the record queued for another try.
  virtual bool ReportPurchase(const PublisherPurchaseRecord& purchase) = 0;

 protected:
  ~IPurchaseReporter() = default;
};

/// Where the game reports what happens without knowing who listens. For the main thread.
class PublisherAnalytics {
 public:
  static inline Event<int /*stage*/, int /*round*/> RoundStarted;
  /// "win", "lose" or "quit".
  static inline Event<std::string_view /*result*/> RoundEnded;
  static inline Event<int /*id*/, std::string_view /*name*/> TutorialCompleted;
  static inline Event<std::string_view /*kind*/, std::string_view /*detail*/> Diagnostic;

  /// A round that is still active ends first, as "quit".
  static void BeginRound(int stage, int round);
  /// Nothing without an active round.
  static void EndRound(std::string_view result);
  static void CompleteTutorial(int id, std::string_view name);
  /// What a subscriber throws is dropped.
  static void RecordDiagnostic(std::string_view kind, std::string_view detail);

  /// The round last begun, for a listener that comes late.
  static bool HasActiveRound() { return _hasActiveRound; }
  static int Stage() { return _stage; }
  static int Round() { return _round; }

  static void InstallPurchaseReporter(IPurchaseReporter* reporter) { _purchaseReporter = reporter; }
  /// Only if it is the installed one.
  static void UninstallPurchaseReporter(IPurchaseReporter* reporter);
  /// True when the record is valid and the reporter took it.
  static bool TrySubmitPurchase(const PublisherPurchaseRecord& purchase);

  /// The ad network must not start while the test devices are still being fetched.
  static bool AdvertisingConfigurationPending() { return _advertisingConfigurationPending; }
  static const std::vector<std::string>& TestDeviceIds() { return _testDeviceIds; }
  static void BeginAdvertisingConfiguration() { _advertisingConfigurationPending = true; }
  static void CompleteAdvertisingConfiguration(std::vector<std::string> testDeviceIds);

  static void Reset();

 private:
  static inline IPurchaseReporter* _purchaseReporter = nullptr;
  static inline std::vector<std::string> _testDeviceIds;
  static inline bool _advertisingConfigurationPending = false;
  static inline bool _hasActiveRound = false;
  static inline int _stage = 0;
  static inline int _round = 0;
};

}  // namespace cindervale::session
