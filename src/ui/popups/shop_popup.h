#pragma once

#include "ui/screen/feature_ports.h"
#include "ui/screen/popup.h"

namespace cindervale::ui {

class PanelBuilder;

/// A card for each product. The shop is not open yet: the `PopupManager` answers a request for it with a toast.
class ShopPopup final : public Popup {
 public:
  ShopPopup(IScreen& ui, IPurchaseOffers& offers) : Popup(ui, PopupId::Shop), _offers(offers) {}

  void Build(Image& content) override;
  void Refresh() override;

 private:
  struct Product;
  static const Product Products[];

  void BuildHeader(const PanelBuilder& page, Image& content);
  void BuildShopProduct(CanvasRect& grid, const Product& product);
  void BuildPrice(Image& card, std::string_view price);
  /// The designer skin's picture stretched, or else the plain skin.
  Image& CreatePlate(std::string_view name, NodeRef parent, std::shared_ptr<Sprite> designed, std::string_view skin);

  Handle<TextLabel> _shopCurrencyStatus;
  IPurchaseOffers& _offers;
};

}  // namespace cindervale::ui
