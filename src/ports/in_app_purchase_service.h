#pragma once

#include <string>

#include "ports/completion.h"
#include "ports/local_product.h"

namespace cindervale::session {

/// An app store. After a purchase it hands its record to the session's `QueueStorePurchaseAnalytics`, and later calls
/// `FlushPurchaseAnalytics`.
class IInAppPurchasePlayer {
 public:
  /// Connected, with the products known. It must not block.
  virtual bool IsReady() const = 0;
  /// Empty when the store has none.
  virtual std::string GetLocalizedPrice(LocalProductId productId) const = 0;
  /// Completes once, with true when the product was paid for. The caller hears it on that same thread, so a store that
  /// serves the session completes on the main one.
  virtual void TryPurchase(LocalProductId productId, Completion completed) = 0;

 protected:
  ~IInAppPurchasePlayer() = default;
};

/// For a store that also wants to hear that a product was granted and saved.
class IInAppPurchaseConfirmationPlayer {
 public:
  virtual void ConfirmPurchase(LocalProductId productId) = 0;

 protected:
  ~IInAppPurchaseConfirmationPlayer() = default;
};

/// Runs one purchase at a time through the installed store, and tells the caller exactly once how it went. Any thread
/// may use it; the store and the callbacks are never called under its lock, and what they throw is logged.
class InAppPurchaseService {
 public:
  /// The store uninstalls itself before it dies. Replacing or removing one fails its request.
  static void Install(IInAppPurchasePlayer* player);
  static void Uninstall(IInAppPurchasePlayer* player);

  static bool HasPlayer();
  static bool IsReady();
  static bool IsPurchaseInFlight();
  /// Empty when unknown.
  static std::string GetLocalizedPrice(LocalProductId productId);

  /// False when the store's flow did not begin; it has then completed already.
  static bool TryPurchase(LocalProductId productId, Completion completed);
  static void ConfirmPurchase(LocalProductId productId);

  /// Forgets the store, and drops a request without completing it.
  static void ResetState();
};

}  // namespace cindervale::session
