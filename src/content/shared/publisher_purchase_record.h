#pragma once

#include <string>

#include "content/layer.h"

namespace cindervale::content {

/// A purchase that waits in the saved record until analytics has accepted it.
struct PublisherPurchaseRecord {
  std::string TransactionId;
  std::string ProductId;
  std::string ItemName;
  /// ISO 4217.
  std::string Currency;
  double Price = 0;
  bool IsTestPurchase = false;
  bool Submitted = false;

  /// It has both ids, a currency of three characters and a finite price that is not negative.
  bool IsValid() const;

  bool operator==(const PublisherPurchaseRecord&) const = default;
};

}  // namespace cindervale::content
