#pragma once

#include "engine/canvas/button.h"
#include "engine/canvas/text_label.h"
#include "engine/scene/fields.h"
#include "ports/local_product.h"
#include "ui/screen/layer.h"

namespace cindervale::ui {

/// Marks a node of an authored canvas as the offer of a product. `PurchaseOffers` does the rest.
class LocalPurchaseBanner final : public Component {
 public:
  LocalProductId ProductId() const { return _productId; }
  Button* PurchaseButton() const { return _purchaseButton.Get(); }
  TextLabel* PriceLabel() const { return _priceLabel.Get(); }
  bool HideAfterPurchase() const { return _hideAfterPurchase; }

  void Describe(Fields& fields) override {
    fields("product", _productId)("button", _purchaseButton)("price", _priceLabel);
    fields("hideAfterPurchase", _hideAfterPurchase);
  }

 private:
  LocalProductId _productId = LocalProductId::AutoGemNoAdsPack;
  Handle<Button> _purchaseButton;
  Handle<TextLabel> _priceLabel;
  bool _hideAfterPurchase = true;
};

}  // namespace cindervale::ui
