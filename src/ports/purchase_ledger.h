#pragma once

#include <functional>

#include "content/shared/publisher_purchase_record.h"
#include "ports/layer.h"

namespace cindervale::session {

/// A store's way to the session's queue of purchases that analytics has yet to hear of.
struct PurchaseLedger {
  /// After the product was granted.
  std::function<void(const PublisherPurchaseRecord&)> Queue;
  /// Reports what it can; the rest waits for the next flush.
  std::function<void()> Flush;
};

}  // namespace cindervale::session
