#pragma once

#include <string>

#include "platform/publisher/stand_in_panel.h"
#include "ports/in_app_purchase_service.h"
#include "ports/monetization_settings.h"
#include "ports/purchase_ledger.h"

namespace cindervale::platform {

/// A store that charges nothing. It sells the products of the monetisation settings once the player has agreed on a
/// `TestPurchasePanel`, and is the installed store for as long as it lives.
///
/// Like a real one it remembers, across launches, a product that was paid for and never confirmed, and hands it over at
/// its next request without asking again.
class SandboxStore final : public Component,
                           public session::IInAppPurchasePlayer,
                           public session::IInAppPurchaseConfirmationPlayer {
 public:
  SandboxStore(session::PurchaseLedger ledger, Translator translate);

  bool IsReady() const override { return !_products.empty(); }
  std::string GetLocalizedPrice(session::LocalProductId productId) const override;
  void TryPurchase(session::LocalProductId productId, session::Completion completed) override;
  void ConfirmPurchase(session::LocalProductId productId) override;

 private:
  void OnWake() override;
  /// An open request fails while the game is still there to hear of it.
  void OnQuit() override { session::InAppPurchaseService::Uninstall(this); }
  void OnDestroy() override { OnQuit(); }

  /// Null for a product that is not for sale.
  const session::LocalProductDefinition* FindProduct(session::LocalProductId productId) const;
  Routine HandOver(session::Completion completed);
  Routine FlushRegularly();

  session::PurchaseLedger _ledger;
  Translator _translate;
  std::vector<session::InAppProductMapping> _products;
};

}  // namespace cindervale::platform
