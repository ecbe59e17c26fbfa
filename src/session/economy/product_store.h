#pragma once

#include <string_view>

#include "content/shared/player_progress.h"
#include "ports/completion.h"
#include "ports/local_product.h"
#include "session/layer.h"

namespace cindervale::session {

struct SessionState;

/// Whether the record has what a one-time product gives. Never true of a consumable.
bool HoldsProduct(const PlayerProgress& progress, LocalProductId productId);

/// Sells the local products through the app store. The store hears that a product was delivered only once it is in the
/// save file, so that it can hand over again one that was paid for and lost.
class ProductStore {
 public:
  explicit ProductStore(SessionState& state) : _state(state) {}

  /// Null is a product that the catalogue lacks. True when the store's flow began.
  bool Purchase(const LocalProductDefinition* product, Completion completed);
  void ShowCommercePreview(std::string_view offerName);

 private:
  /// Tells the player why not.
  bool CheckCanPurchase(const LocalProductDefinition* product) const;
  bool CompletePurchase(const LocalProductDefinition& product, bool purchased);
  bool GrantLocalProduct(const LocalProductDefinition& product);

  SessionState& _state;
};

}  // namespace cindervale::session
