/*
 * Turns the game's reports into events and passes purchases to the one installed reporter. A round
 * lasts from BeginRound to EndRound, and its numbers are kept in between so that the end is
 * recorded under the same stage and round as the start. Each of the two writes its diagnostic
 * before it raises its event.
 */
#include "ports/publisher_analytics.h"

#include "content/shared/publisher_purchase_record.h"
#include "engine/core/exception_name.h"
#include "engine/core/format.h"

namespace cindervale::session {

void PublisherAnalytics::BeginRound(int stage, int round) {
  // Must come before the fields change: if round 3 begins while round 2 is active, the quit is
  // recorded with round=2.
  EndRound("quit");
  _stage = stage;
  _round = round;
  _hasActiveRound = true;
  RecordDiagnostic("game_round_started", Format("stage={0}; round={1}", stage, round));
  RoundStarted.Raise(stage, round);
}

void PublisherAnalytics::EndRound(std::string_view result) {
  // The flag is cleared before anything is raised, so a listener that calls EndRound again finds
  // no active round.
  if (!std::exchange(_hasActiveRound, false)) return;
  RecordDiagnostic("game_round_ended", Format("stage={0}; round={1}; result={2}", _stage, _round, result));
  RoundEnded.Raise(result);
}

void PublisherAnalytics::CompleteTutorial(int id, std::string_view name) { TutorialCompleted.Raise(id, name); }

void PublisherAnalytics::RecordDiagnostic(std::string_view kind, std::string_view detail) {
  try {
    Diagnostic.Raise(kind, detail);
  } catch (...) {
    // Not logged either: the log feeds the same diagnostics that have just failed.
  }
}

void PublisherAnalytics::UninstallPurchaseReporter(IPurchaseReporter* reporter) {
  if (_purchaseReporter == reporter) _purchaseReporter = nullptr;
}

bool PublisherAnalytics::TrySubmitPurchase(const PublisherPurchaseRecord& purchase) {
  if (!purchase.IsValid() || !_purchaseReporter) return false;
  try {
    return _purchaseReporter->ReportPurchase(purchase);
  } catch (...) {
    // An exception counts as a refusal; only its type name reaches the diagnostics.
    RecordDiagnostic("iap_event_retry", TypeNameOf(std::current_exception()));
    return false;
  }
}

void PublisherAnalytics::CompleteAdvertisingConfiguration(std::vector<std::string> testDeviceIds) {
  _testDeviceIds = std::move(testDeviceIds);
  _advertisingConfigurationPending = false;
}

void PublisherAnalytics::Reset() {
  RoundStarted.Clear();
  RoundEnded.Clear();
  TutorialCompleted.Clear();
  Diagnostic.Clear();
  _purchaseReporter = nullptr;
  // A round cut off here gets no end event, since its listeners have just been cleared.
  _hasActiveRound = false;
  _advertisingConfigurationPending = false;
  _testDeviceIds.clear();
}

}  // namespace cindervale::session
