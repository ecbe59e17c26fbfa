#pragma once

#include <span>
#include <string>
#include <vector>

#include "ui/popups/store_price_writer.h"
#include "ui/screen/feature_ports.h"
#include "ui/screen/screen_feature.h"

namespace cindervale::ui {

struct LocalPurchaseOfferBinding {
  LocalProductId ProductId;
  Handle<engine::Button> Button;
  Handle<TextLabel> PriceText;
  /// The label as it was authored.
  std::string AvailableText;
  Color AvailableColor;
  /// Empty for a button made in code.
  Handle<Node> BannerRoot;
  bool HideAfterPurchase;
};

/// Every button that sells a product. One-time products read as owned; gem packs show the store's price, and their
/// banners appear only where there is a store.
class PurchaseOffers final : public ScreenFeature, public IPurchaseOffers {
 public:
  using ScreenFeature::ScreenFeature;

  void BindAuthoredPurchaseBanners(const AuthoredBinder& canvas) override;
  void RegisterLocalPurchaseOffer(LocalProductId productId, Button* button, TextLabel* explicitPriceText,
                                  Node* bannerRoot, bool hideAfterPurchase) override;
  void RefreshLocalPurchaseOffers() override;
  void RequestLocalPurchase(LocalProductId productId) override;

  std::span<const LocalPurchaseOfferBinding> Registered() const { return _localPurchaseOffers; }

 private:
  void ShowAsOwned(const LocalPurchaseOfferBinding& offer);
  void ShowForSale(const LocalPurchaseOfferBinding& offer, bool purchasing);
  void WriteLabel(const LocalPurchaseOfferBinding& offer, std::string_view text, Color colorWithoutBanner);
  void RefreshPopupAndOffers();

  std::vector<LocalPurchaseOfferBinding> _localPurchaseOffers;
  StorePriceWriter _prices;
};

}  // namespace cindervale::ui
