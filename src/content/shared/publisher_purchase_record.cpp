/*
 * Checks a purchase's fields; a NaN price already fails the comparison with zero, and the finite
 * test stops infinity.
 */
#include "content/shared/publisher_purchase_record.h"

#include <cmath>

#include "engine/core/unicode.h"

namespace cindervale::content {

bool PublisherPurchaseRecord::IsValid() const {
  return !IsBlank(TransactionId) && !IsBlank(ProductId) && Utf16Length(Currency) == 3 && Price >= 0 &&
         std::isfinite(Price);
}

}  // namespace cindervale::content
