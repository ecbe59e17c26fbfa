/*
 * Keeps a list of purchase buttons and banners and rewrites their label, colour and enabled state
 * from the state of the store. Offers enter the list from authored banners or from popups that
 * register their own buttons; a refresh then walks the list and shows each one either as for sale
 * or as owned. A purchase request refreshes the open popup and the whole list when it starts and
 * again when it settles.
 */
#include "ui/popups/purchase_offers.h"

#include <memory>
#include <utility>

#include "content/lan.h"
#include "engine/core/unicode.h"
#include "ports/in_app_purchase_service.h"
#include "session/cindervale_game.h"
#include "ui/popups/local_purchase_banner.h"
#include "ui/screen/palette.h"
#include "ui/screen/screen.h"
#include "widgets/ui_lan.h"

namespace cindervale::ui {
namespace {

// An id without a definition counts as no gem pack, so RefreshLocalPurchaseOffers sends its offer
// down the owned path.
bool IsGemPack(LocalProductId productId) {
  const LocalProductDefinition* product = FindLocalProduct(productId);
  return product && product->Consumable;
}

/// By the nodes' own flags, since offers are registered while their popup is hidden.
TextLabel* FirstActiveText(const Node& node) {
  // Depth first: a node's own label wins over those of its children, and a child that is switched
  // off is skipped with everything below it.
  if (auto* text = node.Get<TextLabel>()) return text;
  for (const Node* child : node.Children()) {
    if (TextLabel* text = child->IsActiveSelf() ? FirstActiveText(*child) : nullptr) return text;
  }
  return nullptr;
}

TextLabel* FindPriceLabel(const Button& button) {
  auto* framed = FindAuthoredPath<TextLabel>(button, "PriceFrame/PriceBed/Label");
  return framed ? framed : FirstActiveText(button.GetNode());
}

}  // namespace

void PurchaseOffers::BindAuthoredPurchaseBanners(const AuthoredBinder& canvas) {
  if (!canvas) return;
  // Banners that are hidden now are bound too, since a later refresh may show them.
  for (const auto* banner : canvas.Root()->GetAllInChildren<LocalPurchaseBanner>(Search::IncludeInactive)) {
    for (UiLan* text : banner->GetNode().GetAllInChildren<UiLan>(Search::IncludeInactive)) {
      if (&text->GetNode() != NodeRef(banner->PriceLabel()).Get()) text->FitToAuthoredRect();
    }
    const LocalProductId product = banner->ProductId();
    BindRuntimeClick(banner->PurchaseButton(), [this, product] { RequestLocalPurchase(product); });
    RegisterLocalPurchaseOffer(product, banner->PurchaseButton(), banner->PriceLabel(), &banner->GetNode(),
                               banner->HideAfterPurchase());
  }
}

void PurchaseOffers::RegisterLocalPurchaseOffer(LocalProductId productId, Button* button, TextLabel* explicitPriceText,
                                                Node* bannerRoot, bool hideAfterPurchase) {
  // From here on, an offer without a banner is known to have a button, which the lookup below
  // dereferences.
  if (!button && !bannerRoot) return;
  // The explicit label counts only for a banner; for a plain button the label is searched for
  // inside it.
  TextLabel* label = bannerRoot ? explicitPriceText : FindPriceLabel(*button);
  // A banner is kept even without a price label, because it can still be shown, hidden and
  // disabled.
  if (!label && !bannerRoot) return;

  LocalPurchaseOfferBinding offer{.ProductId = productId,
                                  .Button = button,
                                  .PriceText = label,
                                  .AvailableText = label ? label->Text() : "",
                                  .AvailableColor = label ? label->GetColor() : Color::White,
                                  .BannerRoot = bannerRoot,
                                  .HideAfterPurchase = hideAfterPurchase};
  // Registering the same banner or button again replaces the earlier offer. The null tests keep
  // two offers that both lack a banner, or both lack a button, from matching each other. Walking
  // backwards suits erase, which returns the following element: after removing index 2, old is at
  // 2 again and the next step goes to 1, so nothing is skipped.
  for (auto old = _localPurchaseOffers.end(); old != _localPurchaseOffers.begin();) {
    --old;
    if (!(bannerRoot && old->BannerRoot == bannerRoot) && !(button && old->Button == button)) continue;
    // By now the label shows a status, not its authored look.
    if (old->PriceText == label) {
      offer.AvailableText = old->AvailableText;
      offer.AvailableColor = old->AvailableColor;
    }
    old = _localPurchaseOffers.erase(old);
  }
  _localPurchaseOffers.push_back(std::move(offer));
}

void PurchaseOffers::RefreshLocalPurchaseOffers() {
  const bool purchasing = InAppPurchaseService::IsPurchaseInFlight();
  for (const LocalPurchaseOfferBinding& offer : _localPurchaseOffers) {
    if (IsGemPack(offer.ProductId)) {
      ShowForSale(offer, purchasing);
    } else {
      ShowAsOwned(offer);
    }
  }
}

void PurchaseOffers::ShowAsOwned(const LocalPurchaseOfferBinding& offer) {
  if (offer.HideAfterPurchase) SetActive(offer.BannerRoot, false);
  SetInteractable(offer.Button, false);
  // The muted colour reaches only labels outside a banner; WriteLabel leaves a banner's colour as
  // it is.
  WriteLabel(offer, Lan::Get("UI.PurchaseComplete"), Muted);
  // The outline of a light price would swallow the muted letters.
  if (offer.PriceText && !offer.BannerRoot) offer.PriceText->SetOutline(Cream, offer.PriceText->Look().outlineWidth);
}

void PurchaseOffers::ShowForSale(const LocalPurchaseOfferBinding& offer, bool purchasing) {
  SetActive(offer.BannerRoot, InAppPurchaseService::HasPlayer());

  // During a purchase the price is left empty on purpose: priced is then false, the button is
  // disabled and the label reads as purchasing. With no purchase running, a blank price gives the
  // checking text and a disabled button as well.
  const std::string price = purchasing ? "" : InAppPurchaseService::GetLocalizedPrice(offer.ProductId);
  const bool priced = !IsBlank(price);
  // Without a label to show the price on, the button stays disabled even if the price is known.
  SetInteractable(offer.Button, priced && offer.PriceText);
  const char* status = purchasing ? "UI.Store.Purchasing" : "UI.Store.CheckingPrice";
  WriteLabel(offer, priced ? price : Lan::Get(status), offer.AvailableColor);
}

void PurchaseOffers::WriteLabel(const LocalPurchaseOfferBinding& offer, std::string_view text,
                                Color colorWithoutBanner) {
  if (!offer.PriceText) return;
  _prices.SetPurchasePriceText(*offer.PriceText, text);
  if (!offer.BannerRoot) offer.PriceText->SetColor(colorWithoutBanner.WithAlpha(1));
}

void PurchaseOffers::RequestLocalPurchase(LocalProductId productId) {
  // The callback may run before PurchaseLocalProduct returns, or long after this function has
  // ended, so the flag is shared between both. Setting it through exchange also limits the
  // callback to one refresh if it is called twice.
  const auto settled = std::make_shared<bool>(false);
  const bool started = Game().PurchaseLocalProduct(productId, [self = Handle(this), settled](bool) {
    if (!std::exchange(*settled, true) && self) self->RefreshPopupAndOffers();
  });
  // Shows the purchase as running. If the callback has already run, it has refreshed everything
  // itself.
  if (started && !*settled) RefreshPopupAndOffers();
}

void PurchaseOffers::RefreshPopupAndOffers() {
  // The popup goes first, so where both write to the same label the offer's state is what remains.
  Ui().RefreshActivePopup();
  RefreshLocalPurchaseOffers();
}

}  // namespace cindervale::ui
