/*
 * Queues purchase records in the saved progress and later hands them to analytics. A flush submits
 * each valid, unmarked record and then saves its mark. The set in memory bridges a failed save:
 * within the same run such a transaction is marked again but not submitted again.
 */
#include "session/economy/purchase_reports.h"

#include <algorithm>

#include "ports/publisher_analytics.h"
#include "session/core/session_state.h"
#include "session/economy/product_store.h"

namespace cindervale::session {

bool PurchaseReports::QueueStorePurchaseAnalytics(const PublisherPurchaseRecord& purchase) {
  const LocalProductDefinition* const product = FindLocalProduct(purchase.ProductId);
  // The product must already be held, so the grant has to come before this call.
  if (!purchase.IsValid() || !product || !HoldsProduct(_state.Progress(), product->Product)) return false;
  if (FindQueued(purchase.TransactionId)) return true;

  const ProgressSnapshot snapshot = _state.Saver.CaptureProgressSnapshot();
  // The incoming flag is overwritten, so a new entry starts out as unreported.
  _state.Progress().PurchaseAnalytics.emplace_back(purchase).Submitted = false;
  return _state.Saver.SaveOrRestore(snapshot);
}

void PurchaseReports::FlushPurchaseAnalytics() {
  // A copy, because the reporter and each save may change the queue.
  const auto queue = _state.Progress().PurchaseAnalytics;
  for (const PublisherPurchaseRecord& purchase : queue) {
    if (purchase.Submitted || !purchase.IsValid()) continue;

    const std::string& id = purchase.TransactionId;
    // An id already in the set skips the submission and goes straight to marking. A record that
    // analytics does not take stays unmarked for the next flush.
    if (!_submittedPurchaseTransactions.contains(id) && !PublisherAnalytics::TrySubmitPurchase(purchase)) continue;
    _submittedPurchaseTransactions.insert(id);
    MarkSubmitted(id);
  }
}

// The pointer leads into the queue itself, so it must not be kept across a change to the queue.
PublisherPurchaseRecord* PurchaseReports::FindQueued(const std::string& transactionId) const {
  auto& queue = _state.Progress().PurchaseAnalytics;
  const auto found = std::ranges::find(queue, transactionId, &PublisherPurchaseRecord::TransactionId);
  return found == queue.end() ? nullptr : &*found;
}

void PurchaseReports::MarkSubmitted(const std::string& transactionId) {
  const ProgressSnapshot snapshot = _state.Saver.CaptureProgressSnapshot();
  for (PublisherPurchaseRecord& queued : _state.Progress().PurchaseAnalytics) {
    if (queued.TransactionId == transactionId) queued.Submitted = true;
  }
  _state.Saver.SaveOrRestore(snapshot);
}

}  // namespace cindervale::session
