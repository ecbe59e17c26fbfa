#pragma once

#include <string>
#include <unordered_set>

#include "content/shared/publisher_purchase_record.h"
#include "session/layer.h"

namespace cindervale::session {

struct SessionState;

/// Keeps the record of each one-time purchase in the save file until analytics has taken it, and reports it once.
class PurchaseReports {
 public:
  explicit PurchaseReports(SessionState& state) : _state(state) {}

  /// True when the transaction is in the queue. Only a product that the player holds is accepted.
  bool QueueStorePurchaseAnalytics(const PublisherPurchaseRecord& purchase);
  void FlushPurchaseAnalytics();

 private:
  PublisherPurchaseRecord* FindQueued(const std::string& transactionId) const;
  void MarkSubmitted(const std::string& transactionId);

  SessionState& _state;
  /// What was reported in this run, in case the mark could not be saved.
  std::unordered_set<std::string> _submittedPurchaseTransactions;
};

}  // namespace cindervale::session
