/*
 * Sells products without charging, in two steps. TryPurchase asks the player in a panel and, on a
 * yes, stores a transaction id in the preferences before it reports success. ConfirmPurchase
 * removes that id and queues a ledger entry with a price of zero. The stored id marks a product as
 * paid but not confirmed, and the next TryPurchase for it skips the panel. OnWake has to run
 * first, since it loads the products.
 */
#include "platform/publisher/sandbox_store.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/io/preferences.h"

namespace cindervale::platform {
namespace {

using namespace session;

constexpr double FlushSeconds = 30;

/// Holds the transaction id from the payment until the confirmation.
std::string UnconfirmedKey(const LocalProductDefinition& product) {
  // The id must stay the same between launches, or a pending purchase would not be found again.
  // "gems" gives "Sandbox.Unconfirmed.gems".
  return Format("Sandbox.Unconfirmed.{0}", product.StableId);
}

std::string_view PictureOf(LocalProductId productId) {
  if (productId == LocalProductId::GemPackSmall) return "Sprites/UI/V4/UI4_Icon_GemPouch";
  if (productId == LocalProductId::GemPackLarge) return "Sprites/UI/V4/UI4_Icon_GemChest";
  return "Sprites/UI/V4/UI4_Icon_Gift";
}

}  // namespace

SandboxStore::SandboxStore(PurchaseLedger ledger, Translator translate)
    : _ledger(std::move(ledger)), _translate(std::move(translate)) {}

void SandboxStore::OnWake() {
  // Without settings the list stays empty: the store is then not ready and refuses each purchase.
  // The list is filled before the store is installed, so whoever finds the store sees its
  // products.
  if (const auto settings = MonetizationSettings::Load()) _products = settings->GetValidInAppProductMappings();
  InAppPurchaseService::Install(this);
  StartRoutine(FlushRegularly());
}

const LocalProductDefinition* SandboxStore::FindProduct(LocalProductId productId) const {
  // A definition alone is not enough; the settings must also map the product.
  const bool forSale = std::ranges::count(_products, productId, &InAppProductMapping::ProductId) > 0;
  return forSale ? FindLocalProduct(productId) : nullptr;
}

std::string SandboxStore::GetLocalizedPrice(LocalProductId productId) const {
  const LocalProductDefinition* const product = FindProduct(productId);
  return std::string(product ? product->DisplayPrice : "");
}

void SandboxStore::TryPurchase(LocalProductId productId, Completion completed) {
  const LocalProductDefinition* const product = FindProduct(productId);
  if (!product) return completed(false);

  const std::string key = UnconfirmedKey(*product);
  if (Preferences::HasKey(key)) return void(StartRoutine(HandOver(std::move(completed))));

  // The id is written and flushed before the completion runs. If the game dies while the goods are
  // being granted, the mark remains and the next request hands them over again. The lambda holds
  // copies and not the store itself.
  const auto onAnswer = [key, completed = std::move(completed)](bool agreed) {
    if (agreed) {
      Preferences::SetString(key, "sandbox." + Random::GuidDigits());
      Preferences::Flush();
    }
    completed(agreed);
  };
  StandInPanel::Open<TestPurchasePanel>("Publisher/TestPurchasePanel", _translate, onAnswer)
      .ShowProduct(_translate(product->DisplayName), product->DisplayPrice, PictureOf(productId));
}

Routine SandboxStore::HandOver(Completion completed) {
  // The wait keeps the completion from running inside TryPurchase, before its caller has moved on.
  co_await NextFrame{};
  completed(true);
}

void SandboxStore::ConfirmPurchase(LocalProductId productId) {
  const LocalProductDefinition* const product = FindProduct(productId);
  if (!product) return;
  const std::string key = UnconfirmedKey(*product);
  // Read before the key is deleted, because the ledger entry needs the id.
  const std::string transactionId = Preferences::GetString(key);
  Preferences::DeleteKey(key);
  Preferences::Flush();

  // Nothing was charged, so no revenue is reported.
  _ledger.Queue({.TransactionId = transactionId,
                 .ProductId = std::string(product->StableId),
                 .ItemName = std::string(product->DisplayName),
                 .Currency = "USD",
                 .Price = 0,
                 .IsTestPurchase = true});
  _ledger.Flush();
}

/// Analytics may not have been ready at the purchase, in this launch or an earlier one.
Routine SandboxStore::FlushRegularly() {
  while (true) {
    co_await RealSeconds{FlushSeconds};
    _ledger.Flush();
  }
}

}  // namespace cindervale::platform
